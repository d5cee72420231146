/*
 * Keeps a fade value within its limits and lets a countdown drive both that value and the object's
 * active state.
 */
#include "game/framework/foundation/GuiGeneric.h"

#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(GuiGeneric, Behaviour) {
    FIELDS(maxFading, minFading, debug, fading, manualEnabledCounter);
}

void GuiGeneric::SetFading(float value) {
    fading = std::max(std::min(value, maxFading), minFading);
    if (debug) Debug::Log("fading: " + Culture::ToString(fading));
}

void GuiGeneric::ManualEnabledUpdate(float speed) {
    SetFadingByState(manualEnabledCounter > 0.0f, speed);
    // If minFading is above zero, fading cannot reach zero here and the object stays on.
    gameObject()->SetActive(fading > 0.0f);
    // Subtracted after the test, so the current call still counts in full.
    manualEnabledCounter -= Time::deltaTime();
}
