#include "game/framework/foundation/ZORButtonHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORButtonHandler, Behaviour) {
    type.Field("Name", &ZORButtonHandler::Name)
        .Method("SetDownState", &ZORButtonHandler::SetDownState)
        .Method("SetUpState", &ZORButtonHandler::SetUpState)
        .Method("SetAxisPositiveState", &ZORButtonHandler::SetAxisPositiveState)
        .Method("SetAxisNeutralState", &ZORButtonHandler::SetAxisNeutralState)
        .Method("SetAxisNegativeState", &ZORButtonHandler::SetAxisNegativeState);
}

#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

void ZORButtonHandler::SetDownState() {
    ZORCrossPlatformInputManager::SetButtonDown(Name);
}

void ZORButtonHandler::SetUpState() {
    ZORCrossPlatformInputManager::SetButtonUp(Name);
}

void ZORButtonHandler::SetAxisPositiveState() {
    ZORCrossPlatformInputManager::SetAxisPositive(Name);
}

void ZORButtonHandler::SetAxisNeutralState() {
    ZORCrossPlatformInputManager::SetAxisZero(Name);
}

void ZORButtonHandler::SetAxisNegativeState() {
    ZORCrossPlatformInputManager::SetAxisNegative(Name);
}
