#include "game/npc/MonsterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MonsterTrigger, Behaviour) {
    FIELDS(npcsToTrigger);
}
