#include "game/npc/MultiDimensionalPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MultiDimensionalPool) {
    type.Field("template", &MultiDimensionalPool::template_)
        .Field("poolSize", &MultiDimensionalPool::poolSize)
        .Field("nextActive", &MultiDimensionalPool::nextActive)
        .Field("ignorePlayerCollision", &MultiDimensionalPool::ignorePlayerCollision)
        .Field("pooledObjs", &MultiDimensionalPool::pooledObjs);
}
