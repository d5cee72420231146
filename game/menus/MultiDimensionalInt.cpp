#include "game/menus/MultiDimensionalInt.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MultiDimensionalInt) {
    type.Field("NpcCounts", &MultiDimensionalInt::NpcCounts)
        .Field("NpcLoads", &MultiDimensionalInt::NpcLoads)
        .Field("NpcDelay", &MultiDimensionalInt::NpcDelay)
        .Field("NpcTypes", &MultiDimensionalInt::NpcTypes);
}
