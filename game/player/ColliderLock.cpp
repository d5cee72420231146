/*
 * Disables a collider for a given time and tests its reference again after the wait before
 * enabling it.
 */
#include "game/player/ColliderLock.h"

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

Routine ColliderLock::Hold(Collider* collider, float seconds) {
    Ref<Collider> held = collider;
    if (held) held->SetEnabled(false);
    co_await WaitForSeconds(seconds);
    if (held) held->SetEnabled(true);
}
