#include "game/npc/KelObjectPool.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(KelObjectPool, Behaviour) {
    FIELDS(FPSWalkerCapsule, myTransform, objRegistry);
}
