/*
 * Registers NavMeshObstacle as a Behaviour and lists its three fields.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(NavMeshObstacle, Behaviour) {
    FIELDS(center, size, carving);
}
