/*
 * Passes interface events on under the component's Name and keeps no state of its own, so
 * whichever input is active at the time of the call receives them.
 */
#include "game/framework/foundation/ZORButtonHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(ZORButtonHandler, Behaviour) {
    FIELDS(Name);
    METHODS(SetDownState, SetUpState, SetAxisPositiveState, SetAxisNeutralState, SetAxisNegativeState);
}

void ZORButtonHandler::SetDownState() {
    ZORCrossPlatformInputManager::SetButtonDown(Name);
}

void ZORButtonHandler::SetUpState() {
    ZORCrossPlatformInputManager::SetButtonUp(Name);
}

// Puts the axis at 1 in one go, unlike ZORAxisTouchButton, which approaches its value in steps.
void ZORButtonHandler::SetAxisPositiveState() {
    ZORCrossPlatformInputManager::SetAxisPositive(Name);
}

void ZORButtonHandler::SetAxisNeutralState() {
    ZORCrossPlatformInputManager::SetAxisZero(Name);
}

void ZORButtonHandler::SetAxisNegativeState() {
    ZORCrossPlatformInputManager::SetAxisNegative(Name);
}
