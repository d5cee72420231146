#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Ref.h"

class Object;

// Which stored argument a persistent call passes. `Auto` picks by the target
// method's parameter: none, or the widget's own value (a slider's float, a
// toggle's bool) when it has one, else the stored argument of that type.
enum class PersistentCallMode { Auto, Void, Bool, Int, Float, String, Object };

// One listener of a widget event written in a scene file:
//   {"target": {"ref": 12, "component": "Menu"}, "method": "Navigate", "intArgument": 2}
// The method is looked up by name through reflection when the event fires. A
// game object target runs "SetActive" itself, or the first of its components
// that has the method.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    PersistentCallMode mode = PersistentCallMode::Auto;
    bool boolArgument = false;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Ref<Object> objectArgument;

    // Calls the method; `owner` names the widget in warnings. False when the
    // target or the method is missing (reported as a warning).
    bool Invoke(const MessageArg& widgetValue = {}, std::string_view owner = {}) const;
    // The argument this call passes to a method taking `param`.
    MessageArg ArgumentFor(int param, const MessageArg& widgetValue) const;
};

// Fires every call of a list in order.
void InvokeAll(const std::vector<PersistentCall>& calls, const MessageArg& widgetValue,
               std::string_view owner);
