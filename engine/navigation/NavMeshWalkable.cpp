#include "engine/navigation/NavMeshWalkable.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(NavMeshWalkable, Component) {
    type.Field("area", &NavMeshWalkable::area);
}
