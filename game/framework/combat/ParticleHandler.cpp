#include "game/framework/combat/ParticleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ParticleHandler, Behaviour) {
    FIELDS(sparkParticle, bloodParticle, particleContainer);
}
