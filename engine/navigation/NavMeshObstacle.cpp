#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(NavMeshObstacle, Behaviour) {
    type.Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("carving", &NavMeshObstacle::carving);
}
