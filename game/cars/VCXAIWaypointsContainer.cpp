/*
 * Registers the component with the engine's type registry, with its waypoint list as a field.
 */
#include "game/cars/VCXAIWaypointsContainer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXAIWaypointsContainer, Behaviour) {
    FIELDS(waypoints);
}
