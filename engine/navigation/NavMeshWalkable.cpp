/*
 * Registers NavMeshWalkable as a Component and lists its area field.
 */
#include "engine/navigation/NavMeshWalkable.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(NavMeshWalkable, Component) {
    FIELDS(area);
}
