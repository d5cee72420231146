/*
 * While the boost key or the virtual Boost button is held, refills the boost time of the cars that
 * allow boosting.
 */
#include "game/framework/vehicles/SimpleBoostManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/KeyActionManager.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(SimpleBoostManager, Behaviour) {
    FIELDS(boostKeyCode);
}

void SimpleBoostManager::Update() {
    // The shared key manager's binding wins; this component's own key is the fallback.
    const KeyCode key = KeyActionManager::Singleton ? KeyActionManager::Singleton->boostKey : boostKeyCode;
    const bool boosting = Input::GetKey(key) || (ZORCrossPlatformInputManager::ButtonExists("Boost") &&
                                                 ZORCrossPlatformInputManager::GetButton("Boost"));
    if (!boosting) return;
    // Repeated each frame of the hold, so the full time is still set when the key is released.
    for (::CarController* car : Object::FindObjectsOfType<::CarController>())
        if (car->boostAllowed) car->actualBoostTime = car->boostTime;
}
