/*
 * Registers the four parallel per-spawner lists with the type registry by name.
 */
#include "game/menus/MultiDimensionalInt.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MultiDimensionalInt) {
    FIELDS(NpcCounts, NpcLoads, NpcDelay, NpcTypes);
}
