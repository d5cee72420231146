/*
 * Registers the example entry's fields with the type registry and adds no behaviour.
 */
#include "game/player/ParticleExamples.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ParticleExamples) {
    FIELDS(title, description, isWeaponEffect, particleSystemGO, particlePosition, particleRotation);
}
