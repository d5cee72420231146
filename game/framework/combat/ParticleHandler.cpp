#include "game/framework/combat/ParticleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ParticleHandler, Behaviour) {
    type.Field("sparkParticle", &ParticleHandler::sparkParticle)
        .Field("bloodParticle", &ParticleHandler::bloodParticle)
        .Field("particleContainer", &ParticleHandler::particleContainer);
}
