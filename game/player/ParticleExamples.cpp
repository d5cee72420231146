#include "game/player/ParticleExamples.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ParticleExamples) {
    type.Field("title", &ParticleExamples::title)
        .Field("description", &ParticleExamples::description)
        .Field("isWeaponEffect", &ParticleExamples::isWeaponEffect)
        .Field("particleSystemGO", &ParticleExamples::particleSystemGO)
        .Field("particlePosition", &ParticleExamples::particlePosition)
        .Field("particleRotation", &ParticleExamples::particleRotation);
}
