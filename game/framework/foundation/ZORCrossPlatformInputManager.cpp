/*
 * Selects which of the two input objects receives the static calls, and stops an axis removal that
 * has no name.
 */
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(ZORCrossPlatformInputManager::ActiveInputMethod, "Hardware", "Touch");
REGISTER_STRUCT(ZORCrossPlatformInputManager) {}

// Only the pointer changes: both inputs stay alive, and names registered with one are not carried
// over to the other.
void ZORCrossPlatformInputManager::SwitchActiveInputMethod(ActiveInputMethod method) {
    if (method == ActiveInputMethod::Touch)
        activeInput = s_TouchInput;
    else
        activeInput = s_HardwareInput;
}

void ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(const std::string& name) {
    if (name.empty()) {
        Debug::LogError("ArgumentNullException: Value cannot be null. Parameter name: name");
        return;
    }
    activeInput->UnRegisterZORVirtualAxis(name);
}
