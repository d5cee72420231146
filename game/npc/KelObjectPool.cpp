#include "game/npc/KelObjectPool.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(KelObjectPool, Behaviour) {
    type.Field("FPSWalkerCapsule", &KelObjectPool::FPSWalkerCapsule)
        .Field("myTransform", &KelObjectPool::myTransform)
        .Field("objRegistry", &KelObjectPool::objRegistry);
}
