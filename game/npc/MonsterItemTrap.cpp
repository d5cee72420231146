/*
 * Switches the listed characters off at Start and on again when the ActivateObject message
 * arrives, skipping empty entries both times.
 */
#include "game/npc/MonsterItemTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MonsterItemTrap, Behaviour) {
    FIELDS(npcsToTrigger);
    METHODS(ActivateObject);
}

void MonsterItemTrap::Start() {
    for (const Ref<GameObject>& npc : npcsToTrigger)
        if (npc) npc->SetActive(false);
}

// The trap stays and can be used again.
void MonsterItemTrap::ActivateObject() {
    for (const Ref<GameObject>& npc : npcsToTrigger)
        if (npc) npc->SetActive(true);
}
