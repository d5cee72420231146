/*
 * Registers the pool's fields by name; template_ appears as "template", a C++ keyword.
 */
#include "game/npc/MultiDimensionalPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MultiDimensionalPool) {
    type.Field("template", &Self::template_);
    FIELDS(poolSize, nextActive, ignorePlayerCollision, pooledObjs);
}
