#include "game/framework/combat/ExplosionableObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ExplosionableObject, GenericWeaponBase) {
    FIELDS(explosionParticle, explosionSound, particleContainer, audioSourcesContainer, audioEmitterObject);
}
