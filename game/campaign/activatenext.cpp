/*
 * Switches the Button beside it off when enabled and back on after a timed wait.
 */
#include "game/campaign/activatenext.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(activatenext, Behaviour) {}

namespace {
constexpr float kLockTime = 1.0f;
}  // namespace

void activatenext::OnEnable() {
    // Locked before the routine starts, so no tap gets through meanwhile.
    SetUsable(false);
    StartRoutine(UsableLater());
}

Routine activatenext::UsableLater() {
    co_await WaitForSeconds(kLockTime);
    SetUsable(true);
}

void activatenext::SetUsable(bool usable) {
    if (Button* button = gameObject()->GetComponent<Button>()) button->SetInteractable(usable);
}
