/*
 * Registers the container with the type registry, exposing its zone list.
 */
#include "game/cars/VCXAIBrakeZonesContainer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXAIBrakeZonesContainer, Behaviour) {
    FIELDS(brakeZones);
}
