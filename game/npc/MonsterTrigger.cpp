/*
 * Keeps the listed characters inactive from Start until a collider tagged "Player" enters, then
 * activates them and destroys its own object, so the volume fires once.
 */
#include "game/npc/MonsterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(MonsterTrigger, Behaviour) {
    FIELDS(npcsToTrigger);
}

void MonsterTrigger::Start() {
    for (const Ref<GameObject>& npc : npcsToTrigger)
        if (npc) npc->SetActive(false);
}

void MonsterTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->tag() != "Player") return;
    for (const Ref<GameObject>& npc : npcsToTrigger)
        if (npc) npc->SetActive(true);
    Object::Destroy(gameObject());
}
