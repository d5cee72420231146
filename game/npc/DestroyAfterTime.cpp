#include "game/npc/DestroyAfterTime.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DestroyAfterTime, Behaviour) {
    FIELDS(waitTime);
}
