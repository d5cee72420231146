/*
 * Runs widget event listeners that are stored as data: a target, a method name and an argument.
 * InvokeAll walks a list and calls Invoke on each entry; Invoke resolves the name to a method
 * through FindOn, picks the value with ArgumentFor and makes the call. Names are resolved on every
 * call and nothing is cached, so a changed target or method takes effect at the next event.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"

namespace {

struct Resolved {
    Object* self = nullptr;
    const MethodInfo* method = nullptr;
};

// Looks the name up on the object itself when it is a component, and on the components in order
// when it is a game object, where the first match wins. Other objects go through the type
// registry. A null method in the result means not found. The target must not be null, as typeid
// dereferences it to get the runtime type.
Resolved FindOn(Object* target, const std::string& name) {
    if (auto* c = dynamic_cast<Component*>(target)) return {c, c->type().FindMethod(name)};
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        for (Component* c : go->components())
            if (const MethodInfo* m = c->type().FindMethod(name)) return {c, m};
        return {go, nullptr};
    }
    if (const TypeInfo* type = TypeRegistry::Find(typeid(*target))) return {target, type->FindMethod(name)};
    return {target, nullptr};
}

bool IsEmpty(const MessageArg& v) {
    return std::holds_alternative<std::monostate>(v);
}

}  // namespace

// An explicit mode decides alone and ignores the widget's value. In Auto the method's parameter
// kind matters: with an int parameter and no widget value, intArgument is passed; with a widget
// value, that value is passed as it is, whatever its type.
MessageArg PersistentCall::ArgumentFor(int param, const MessageArg& widgetValue) const {
    switch (mode) {
        case PersistentCallMode::Void:
            return {};
        case PersistentCallMode::Bool:
            return boolArgument;
        case PersistentCallMode::Int:
            return intArgument;
        case PersistentCallMode::Float:
            return floatArgument;
        case PersistentCallMode::String:
            return stringArgument;
        case PersistentCallMode::Object:
            return Ref<Object>(objectArgument);
        case PersistentCallMode::Auto:
            break;
    }
    auto kind = static_cast<ParamKind>(param);
    if (kind == ParamKind::None) return {};
    if (!IsEmpty(widgetValue)) return widgetValue;
    switch (kind) {
        case ParamKind::Bool:
            return boolArgument;
        case ParamKind::Int:
            return intArgument;
        case ParamKind::Float:
            return floatArgument;
        case ParamKind::String:
            return stringArgument;
        case ParamKind::Object:
            return Ref<Object>(objectArgument);
        default:
            return {};
    }
}

bool PersistentCall::Invoke(const MessageArg& widgetValue, std::string_view owner) const {
    Object* obj = target.get();
    std::string who = owner.empty() ? std::string("interface event") : std::string(owner);
    if (!obj) {
        Debug::LogWarning(who + ": the target of '" + method + "' is missing");
        return false;
    }
    // Handled before the lookup because FindOn searches only the components of a game object, not
    // the object itself. The argument is chosen as for a method with a bool parameter.
    if (auto* go = dynamic_cast<GameObject*>(obj); go && method == "SetActive") {
        MessageArg arg = ArgumentFor(static_cast<int>(ParamKind::Bool), widgetValue);
        bool active = false;
        reflection::ConvertArg(arg, active);
        go->SetActive(active);
        return true;
    }
    Resolved r = FindOn(obj, method);
    if (!r.method) {
        Debug::LogWarning(who + ": '" + obj->name() + "' has no method '" + method + "'");
        return false;
    }
    r.method->call(r.self, ArgumentFor(static_cast<int>(r.method->param), widgetValue));
    return true;
}

void InvokeAll(const std::vector<PersistentCall>& calls, const MessageArg& widgetValue,
               std::string_view owner) {
    // A call may change the list (a listener reloading the menu): walk a copy.
    std::vector<PersistentCall> copy = calls;
    // The result is ignored, so a listener with a missing target does not keep the later ones from
    // running.
    for (const PersistentCall& call : copy) call.Invoke(widgetValue, owner);
}

// The names stand in the same order as the enumerators; keep both lists in step.
REGISTER_ENUM(PersistentCallMode, "Auto", "Void", "Bool", "Int", "Float", "String", "Object");

REGISTER_STRUCT(PersistentCall) {
    FIELDS(target, method, mode, boolArgument, intArgument, floatArgument, stringArgument, objectArgument);
}
