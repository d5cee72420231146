#include "game/framework/combat/ExplosionableObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ExplosionableObject, GenericWeaponBase) {
    type.Field("explosionParticle", &ExplosionableObject::explosionParticle)
        .Field("explosionSound", &ExplosionableObject::explosionSound)
        .Field("particleContainer", &ExplosionableObject::particleContainer)
        .Field("audioSourcesContainer", &ExplosionableObject::audioSourcesContainer)
        .Field("audioEmitterObject", &ExplosionableObject::audioEmitterObject);
}
