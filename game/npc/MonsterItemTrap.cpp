#include "game/npc/MonsterItemTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MonsterItemTrap, Behaviour) {
    FIELDS(npcsToTrigger);
}
