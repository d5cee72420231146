/*
 * Registers the brake zone with the type registry, exposing its target speed.
 */
#include "game/cars/VCXAIBrakeZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXAIBrakeZone, Behaviour) {
    FIELDS(targetSpeed);
}
