/*
 * Shows a hint and a signal when a collider tagged Player1 enters the trigger; a routine hides the
 * hint again after kHintSeconds and leaves the signal on.
 */
#include "game/menus/kidinfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(kidinfo, Behaviour) {
    FIELDS(info, signal);
}

void kidinfo::OnTriggerEnter(::Collider& other) {
    if (!other.CompareTag("Player1")) return;
    if (info) info->SetActive(true);
    if (signal) signal->SetActive(true);
    StartRoutine(HideHintLater());
}

Routine kidinfo::HideHintLater() {
    co_await WaitForSeconds(kHintSeconds);
    if (info) info->SetActive(false);
}
