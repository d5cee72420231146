/*
 * Starts one routine that waits `waitTime` seconds and then destroys the whole object, not just
 * this component.
 */
#include "game/npc/DestroyAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DestroyAfterTime, Behaviour) {
    FIELDS(waitTime);
}

void DestroyAfterTime::Start() {
    StartRoutine(DestroyLater());
}

Routine DestroyAfterTime::DestroyLater() {
    co_await WaitForSeconds(waitTime);
    Object::Destroy(gameObject());
}
