/*
 * Gives callers one static entry point for axes, buttons and the pointer position, and forwards
 * each call to the object in activeInput. Controls write values by name and game code reads them
 * by the same name, so neither needs to know the other. Because axes and buttons live in the input
 * that was active when they were registered, a switch also changes which names are known.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/framework/foundation/ZORMobileInput.h"
#include "game/framework/foundation/ZORStandaloneInput.h"

// Facade over the active virtual input.
class ZORCrossPlatformInputManager {
  public:
    enum class ActiveInputMethod { Hardware, Touch };

    // Both inputs are created at start-up and kept for the whole run, so switching allocates
    // nothing.
    static inline std::shared_ptr<::ZORStandaloneInput> s_HardwareInput =
        std::make_shared<::ZORStandaloneInput>();
    static inline std::shared_ptr<::ZORMobileInput> s_TouchInput = std::make_shared<::ZORMobileInput>();
    // Shares ownership with one of the pointers above. It must stay below s_HardwareInput:
    // initialisation follows this order, and an earlier place would copy a null pointer.
    static inline std::shared_ptr<::ZORVirtualInput> activeInput = s_HardwareInput;

    static void SwitchActiveInputMethod(ActiveInputMethod method);

    static float GetAxis(const std::string& name) { return GetAxis(name, false); }
    static float GetAxisRaw(const std::string& name) { return GetAxis(name, true); }
    // Both short forms end here and differ only in the raw flag. With the hardware input, reading
    // an unknown name creates the axis and returns 0, so a read can make AxisExists true.
    static float GetAxis(const std::string& name, bool raw) { return activeInput->GetAxis(name, raw); }
    static bool GetButton(const std::string& name) { return activeInput->GetButton(name); }
    static bool GetButtonDown(const std::string& name) { return activeInput->GetButtonDown(name); }
    static bool GetButtonUp(const std::string& name) { return activeInput->GetButtonUp(name); }
    // Setting a button that is not registered yet creates it in the active input, so no
    // registration is needed first.
    static void SetButtonDown(const std::string& name) { activeInput->SetButtonDown(name); }
    static void SetButtonUp(const std::string& name) { activeInput->SetButtonUp(name); }
    static void SetAxisPositive(const std::string& name) { activeInput->SetAxisPositive(name); }
    static void SetAxisNegative(const std::string& name) { activeInput->SetAxisNegative(name); }
    static void SetAxisZero(const std::string& name) { activeInput->SetAxisZero(name); }
    static void SetAxis(const std::string& name, float value) { activeInput->SetAxis(name, value); }
    static Vector3 mousePosition() { return activeInput->MousePosition(); }
    static void SetVirtualMousePositionX(float f) { activeInput->SetVirtualMousePositionX(f); }
    static void SetVirtualMousePositionY(float f) { activeInput->SetVirtualMousePositionY(f); }
    static void SetVirtualMousePositionZ(float f) { activeInput->SetVirtualMousePositionZ(f); }

    static bool AxisExists(const std::string& name) { return activeInput->AxisExists(name); }
    static bool ButtonExists(const std::string& name) { return activeInput->ButtonExists(name); }
    // The result can be empty for an unknown name; ZORAxisTouchButton takes that as its cue to
    // create and register the axis.
    static std::shared_ptr<::ZORVirtualAxis> ZORVirtualAxisReference(const std::string& name) {
        return activeInput->ZORVirtualAxisReference(name);
    }
    // The caller can keep its own pointer and go on updating the axis after handing it over. A
    // second axis of the same name replaces the first.
    static void RegisterZORVirtualAxis(std::shared_ptr<::ZORVirtualAxis> axis) {
        activeInput->RegisterZORVirtualAxis(std::move(axis));
    }
    // Unlike an axis, a second button of the same name is refused with a logged error and the
    // first one stays.
    static void RegisterZORVirtualButton(std::shared_ptr<::ZORVirtualButton> button) {
        activeInput->RegisterZORVirtualButton(std::move(button));
    }
    // An axis without a name is a caller's mistake: reported as an error naming the argument.
    static void UnRegisterZORVirtualAxis(const std::string& name);
    static void UnRegisterZORVirtualButton(const std::string& name) {
        activeInput->UnRegisterZORVirtualButton(name);
    }
};
