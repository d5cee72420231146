/*
 * Builds, at start-up, a description of each registered class: its fields with their offsets and
 * codecs, its methods as callable wrappers, and how to create it. A REGISTER macro defines a
 * static bool whose initialiser calls a Register template; that template obtains the record from
 * Of, names it, links its base and hands a TypeBuilder to the body in braces. Field and Method
 * then append to the record. Codecs refer to types by record address, so a class may be mentioned
 * before its own registration has run.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

class AnimationCurve;

// The table of every class the engine can create, fill and call by name.
class TypeRegistry {
  public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static std::vector<const TypeInfo*> All();
    // Names that two different classes were registered under; the later class won the name.
    static const std::vector<std::string>& NameClashes();

    template <class T>
    static TypeInfo& Of();

    template <class T, class Base, class Fill>
    static bool RegisterComponent(const char* name, Fill fill);
    template <class T, class Fill>
    static bool RegisterStruct(const char* name, Fill fill);
    template <class E>
    static bool RegisterEnum(const char* name, std::vector<std::string> names);
    template <class E>
    static bool RegisterEnumValues(const char* name, std::vector<std::pair<std::string, int64_t>> members);

    // For the registration templates.
    static TypeInfo& Entry(const std::type_info& type);
    // Must run before methods are added, because their error labels copy the record's name at that
    // moment.
    static void Name(TypeInfo& info, std::string name);
};

namespace reflection {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// One table per enum type, empty until RegisterEnum or RegisterEnumValues fills it. Readers get it
// as const; the registration functions cast that away, which is allowed because the static itself
// is not const.
template <class E>
const EnumInfo* EnumInfoOf() {
    static EnumInfo info;
    return &info;
}

// Declared ahead of MakeCodec because a list codec needs the codec of its element type, which may
// be a list again.
template <class T>
const FieldCodec* CodecOf();

template <class T>
FieldCodec MakeCodec() {
    // Value initialisation leaves the function pointers that a kind does not use empty, and
    // copying code relies on that when it tests boolGet.
    FieldCodec c{};
    c.size = sizeof(T);
    // The order of the tests matters. A bool is also an integral type, so it has to be caught
    // before the integer branches.
    if constexpr (std::is_same_v<T, bool>) {
        c.kind = FieldKind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
        c.kind = FieldKind::Enum;
        // Keeps the address of the function, not the names, so a codec can be built before the
        // enum is registered.
        c.enumInfo = &EnumInfoOf<T>;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 8) {
        // Stands before the unsigned test, so an unsigned 64-bit integer is also stored as Int64.
        // Narrower integers share Int or UInt, and size tells their width.
        c.kind = FieldKind::Int64;
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        c.kind = FieldKind::UInt;
    } else if constexpr (std::is_integral_v<T>) {
        c.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        c.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        c.kind = FieldKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        c.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        c.kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        c.kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<T, Vector4>) {
        c.kind = FieldKind::Vector4;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        c.kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<T, Color>) {
        c.kind = FieldKind::Color;
    } else if constexpr (std::is_same_v<T, Rect>) {
        c.kind = FieldKind::Rect;
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        c.kind = FieldKind::LayerMask;
    } else if constexpr (IsRef<T>::value) {
        c.kind = FieldKind::Ref;
        // Of creates the target's record if need be but never looks at its fields, so two classes
        // that refer to each other do not recurse without end.
        c.refType = &TypeRegistry::Of<typename IsRef<T>::Target>();
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        c.kind = FieldKind::List;
        c.element = CodecOf<E>();
        c.listSize = [](const void* v) { return static_cast<const T*>(v)->size(); };
        c.listResize = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
        if constexpr (std::is_same_v<E, bool>) {
            // std::vector<bool> packs its flags: no element addresses.
            c.boolGet = [](const void* v, size_t i) -> bool { return (*static_cast<const T*>(v))[i]; };
            c.boolSet = [](void* v, size_t i, bool b) { (*static_cast<T*>(v))[i] = b; };
        } else {
            // The address points into the vector's own storage, so a later resize can invalidate
            // it. Take it again after each listResize.
            c.listAt = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
        }
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        c.kind = FieldKind::AnimationCurve;
        c.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    } else if constexpr (std::is_class_v<T>) {
        // Catches the classes that no branch above claimed. Its fields are reached through refType
        // when they are needed, so the struct's registration may run after this codec is built.
        // The type has to be copy-assignable for assign to compile.
        c.kind = FieldKind::Struct;
        c.refType = &TypeRegistry::Of<T>();
        c.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    } else {
        // The condition depends on T, so the build stops only when a field of an unsupported type
        // is really used.
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
    return c;
}

template <class T>
const FieldCodec* CodecOf() {
    // Built once per type, so fields of the same type share one codec and can keep its address for
    // good.
    static const FieldCodec codec = MakeCodec<T>();
    return &codec;
}

// Finds overrides at compile time. If T merely inherits Update from Component, the type of
// &T::Update is a pointer to a member of Component and the bit stays clear; if T or a class
// between them declares its own, the type names that class and the bit is set. The hook functions
// must therefore be accessible and not overloaded. Overriding Update and OnGUI alone sets just
// those two bits.
template <class T>
uint32_t HooksOf() {
    uint32_t h = 0;
    auto bit = [](Hook hook) { return 1u << static_cast<unsigned>(hook); };
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= bit(Hook::Update);
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            h |= bit(Hook::FixedUpdate);
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            h |= bit(Hook::LateUpdate);
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) h |= bit(Hook::OnGUI);
    }
    return h;
}

// Applies the same comparison to the six physics callbacks. Trigger callbacks take a Collider and
// collision callbacks a Collision, hence the two pointer types to compare with.
template <class T>
uint32_t PhysicsHooksOf() {
    uint32_t h = 0;
    auto bit = [](PhysicsHook hook) { return 1u << static_cast<unsigned>(hook); };
    using OnTrigger = void (Component::*)(Collider&);
    using OnCollision = void (Component::*)(const Collision&);
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>)
            h |= bit(PhysicsHook::OnTriggerEnter);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>)
            h |= bit(PhysicsHook::OnTriggerStay);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>)
            h |= bit(PhysicsHook::OnTriggerExit);
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>)
            h |= bit(PhysicsHook::OnCollisionEnter);
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>)
            h |= bit(PhysicsHook::OnCollisionStay);
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>)
            h |= bit(PhysicsHook::OnCollisionExit);
    }
    return h;
}

// Turns a message argument into the parameter type of a method.
bool ConvertArg(const MessageArg& arg, bool& out);
bool ConvertArg(const MessageArg& arg, int& out);
bool ConvertArg(const MessageArg& arg, float& out);
bool ConvertArg(const MessageArg& arg, std::string& out);
bool ConvertArg(const MessageArg& arg, Vector3& out);
Object* ArgObject(const MessageArg& arg);
void ReportBadArgument(const std::string& method);

// Reduces a parameter type to the kind recorded for callers. Every type not listed falls through
// to Object, so this function rejects nothing; ArgAs is what stops the build for a parameter that
// cannot be passed.
template <class P>
constexpr ParamKind ParamKindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return ParamKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return ParamKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ParamKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ParamKind::String;
    else if constexpr (std::is_same_v<D, Vector3>)
        return ParamKind::Vector3;
    else
        return ParamKind::Object;
}

// Converts an argument for one parameter and returns false if its type does not fit. On failure
// the numeric branches store zero, while the direct ConvertArg branch leaves the caller's initial
// value in place.
template <class P>
bool ArgAs(const MessageArg& arg, std::remove_cvref_t<P>& out) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string> || std::is_same_v<D, Vector3>) {
        return ConvertArg(arg, out);
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        // Enums and other integer widths go through int, so a float argument of 2.7 reaches an
        // enum parameter as the member valued 2.
        int v = 0;
        bool ok = ConvertArg(arg, v);
        out = static_cast<D>(v);
        return ok;
    } else if constexpr (std::is_floating_point_v<D>) {
        float v = 0;
        bool ok = ConvertArg(arg, v);
        out = static_cast<D>(v);
        return ok;
    } else if constexpr (std::is_pointer_v<D>) {
        // Object parameters never report a mismatch: an argument that holds no object, or one of
        // another class, arrives as null. A method that takes a pointer or a Ref has to expect
        // that.
        Object* o = ArgObject(arg);
        out = o ? dynamic_cast<D>(o) : nullptr;
        return true;
    } else if constexpr (IsRef<D>::value) {
        Object* o = ArgObject(arg);
        out = o ? dynamic_cast<typename IsRef<D>::Target*>(o) : nullptr;
        return true;
    } else {
        static_assert(sizeof(D) == 0, "unsupported message parameter type");
        return false;
    }
}

}  // namespace reflection

// Fills a TypeInfo with fields and methods; the body of a registration.
template <class T>
class TypeBuilder {
  public:
    using Self = T;

    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is the class that declares the member, which may be a base of T, because a pointer to an
    // inherited member keeps the base in its type.
    template <class C, class F>
    TypeBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        // Measures the member's offset from a pretend object at address 4096, without constructing
        // a T. A member found at 4120 has offset 24. The offset counts from the start of T, so it
        // must be applied to a T pointer and not to an Object pointer that may differ.
        const T* probe = reinterpret_cast<const T*>(uintptr_t{4096});
        size_t offset = reinterpret_cast<uintptr_t>(&(probe->*member)) - uintptr_t{4096};
        info_.fields.push_back({name, reflection::CodecOf<F>(), offset});
        return *this;
    }

    template <class C, class R>
    TypeBuilder& Method(const char* name, R (C::*fn)()) {
        // The wrapper casts without checking, so the caller must pass an object that really is a
        // T.
        auto invoke = [fn](Object* self, const MessageArg&) -> R { return (static_cast<T*>(self)->*fn)(); };
        return Add<R>(name, ParamKind::None, invoke);
    }

    template <class C, class R, class A>
    TypeBuilder& Method(const char* name, R (C::*fn)(A)) {
        using P = std::remove_cvref_t<A>;
        // Copied into the wrapper so that an error raised much later can still name the class and
        // method, as in Dial.Say.
        std::string label = info_.name + "." + name;
        auto invoke = [fn, label](Object* self, const MessageArg& arg) -> R {
            if constexpr (std::is_same_v<P, std::string_view>) {
                // The text lives in this frame for the length of the call.
                std::string text;
                if (!reflection::ConvertArg(arg, text)) reflection::ReportBadArgument(label);
                return (static_cast<T*>(self)->*fn)(text);
            } else {
                P value{};
                // A mismatch is logged but does not cancel the call; the method still runs, with
                // the default value.
                if (!reflection::ArgAs<P>(arg, value)) reflection::ReportBadArgument(label);
                return (static_cast<T*>(self)->*fn)(value);
            }
        };
        return Add<R>(name, reflection::ParamKindOf<P>(), invoke);
    }

    // A pointer to a const member function is a distinct type, so methods without parameters need
    // this second overload.
    template <class C, class R>
    TypeBuilder& Method(const char* name, R (C::*fn)() const) {
        auto invoke = [fn](Object* self, const MessageArg&) -> R { return (static_cast<T*>(self)->*fn)(); };
        return Add<R>(name, ParamKind::None, invoke);
    }

  private:
    template <class R, class F>
    TypeBuilder& Add(const char* name, ParamKind param, F invoke) {
        MethodInfo m;
        m.name = name;
        m.param = param;
        // A routine gets two entries. The routine entry hands the Routine back to a caller that
        // wants to run it; the call entry starts it on the behaviour itself. If T is not a
        // Behaviour, call does nothing. Other methods have only call, which drops their result.
        if constexpr (std::is_same_v<R, Routine>) {
            m.isRoutine = true;
            m.routine = invoke;
            m.call = [invoke](Object* self, const MessageArg& arg) {
                if constexpr (std::is_base_of_v<Behaviour, T>)
                    static_cast<T*>(self)->StartRoutine(invoke(self, arg));
            };
        } else {
            m.call = [invoke](Object* self, const MessageArg& arg) { invoke(self, arg); };
        }
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

// Returns the one record for T and fills in what the compiler can tell about it: casts, hooks and
// ways to create it. The static reference makes this happen once per type. Names, base links,
// fields and methods are not set here; they come from registration.
template <class T>
TypeInfo& TypeRegistry::Of() {
    static TypeInfo& info = []() -> TypeInfo& {
        TypeInfo& i = Entry(typeid(T));
        i.typeIndex = typeid(T);
        if constexpr (std::is_base_of_v<Object, T>) {
            i.castFrom = [](Object* o) -> Object* {
                if constexpr (std::is_polymorphic_v<T>) {
                    // Gives null when the object is not a T, so the result doubles as a type test.
                    T* t = dynamic_cast<T*>(o);
                    return t ? static_cast<Object*>(t) : nullptr;
                } else {
                    return o;
                }
            };
            // The cast can shift the address, and field offsets count from the T that it returns.
            i.fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            i.isComponent = true;
            i.hooks = reflection::HooksOf<T>();
            i.physicsHooks = reflection::PhysicsHooksOf<T>();
            // Abstract classes and those without a default constructor keep create empty, which
            // AddComponent checks before it tries to make one.
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                i.create = []() -> Component* { return new T(); };
        } else if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            // The pair belongs together: the caller holds only a void pointer, and deleteStruct
            // restores the type so that the right destructor runs.
            i.newStruct = []() -> void* { return new T(); };
            i.deleteStruct = [](void* p) { delete static_cast<T*>(p); };
        }
        return i;
    }();
    return info;
}

// Meant to run once per class, since Field and Method append and a second run would list every
// member twice.
template <class T, class Base, class Fill>
bool TypeRegistry::RegisterComponent(const char* name, Fill fill) {
    TypeInfo& info = Of<T>();
    Name(info, name);
    // A root class is registered with itself as Base and keeps no base link; a link to itself
    // would make the lookups that climb the chain loop forever.
    if constexpr (!std::is_same_v<T, Base>) info.base = &Of<Base>();
    TypeBuilder<T> builder(info);
    fill(builder);
    return true;
}

template <class T, class Fill>
bool TypeRegistry::RegisterStruct(const char* name, Fill fill) {
    TypeInfo& info = Of<T>();
    Name(info, name);
    TypeBuilder<T> builder(info);
    fill(builder);
    return true;
}

template <class E>
bool TypeRegistry::RegisterEnum(const char* name, std::vector<std::string> names) {
    auto* info = const_cast<EnumInfo*>(reflection::EnumInfoOf<E>());
    info->name = name;
    info->names = std::move(names);
    info->values.clear();
    // Names and values stay parallel, so "Pistol" and "Shotgun" get the values 0 and 1.
    for (size_t i = 0; i < info->names.size(); ++i) info->values.push_back(static_cast<int64_t>(i));
    return true;
}

template <class E>
bool TypeRegistry::RegisterEnumValues(const char* name,
                                      std::vector<std::pair<std::string, int64_t>> members) {
    auto* info = const_cast<EnumInfo*>(reflection::EnumInfoOf<E>());
    info->name = name;
    info->names.clear();
    info->values.clear();
    // Entry i of names goes with entry i of values: {"Linear", 1} and {"Exponential", 2} give the
    // values 1 and 2.
    for (auto& [member, value] : members) {
        info->names.push_back(member);
        info->values.push_back(value);
    }
    return true;
}

// The second step is needed for __LINE__. Pasting directly would glue on the word itself; passing
// it through DEADCITY_CAT first turns it into the number.
#define DEADCITY_CAT2(a, b) a##b
#define DEADCITY_CAT(a, b) DEADCITY_CAT2(a, b)

// Each reflected member is named once, in a registration body:
//
//     REGISTER_COMPONENT(HealthText, Behaviour) {
//         FIELDS(healthGui, oldHealthGui, showNegativeHP, textColor);
//         METHODS(updateaid);
//     }
//     REGISTER_COMPONENT(MultiDimensionalPool, Behaviour) {
//         type.Field("template", &Self::template_);  // the content's name is a C++ keyword
//         FIELDS(poolSize, nextActive, ignorePlayerCollision, pooledObjs);
//     }
//
// FIELDS(a, b) is type.Field("a", &Self::a).Field("b", &Self::b): fields register in the order written,
// which is the order scene files, clones and animation bindings see. METHODS(f, g) does the same for
// methods called by name (messages, buttons, animation events, Invoke). Both work wherever the builder
// `type` is in scope: a REGISTER_* body, or a class's static Reflect(TypeBuilder<T>& type) that reaches
// its private members. The explicit type.Field(name, member) form remains for a registered name that
// differs from its member, and type.Method(name, static_cast<...>(&Self::f)) for an overload.
#define FIELDS(...) type DEADCITY_FOR_EACH(DEADCITY_FIELD, __VA_ARGS__)
#define METHODS(...) type DEADCITY_FOR_EACH(DEADCITY_METHOD, __VA_ARGS__)
// Takes the class from the builder's own type, so the macros also work in a Reflect function,
// where no Self alias is in scope.
#define DEADCITY_BUILT std::remove_reference_t<decltype(type)>::Self
#define DEADCITY_FIELD(member) .Field(#member, &DEADCITY_BUILT::member)
#define DEADCITY_METHOD(method) .Method(#method, &DEADCITY_BUILT::method)

// DEADCITY_FOR_EACH(m, a, b, c) is m(a) m(b) m(c), for up to 1365 arguments: every DEADCITY_EXPANDn
// level rescans four times as often as the one below it, and each rescan takes one step. The longest
// registration has a few hundred fields; past the limit the build fails, it never drops a name.
#define DEADCITY_FOR_EACH(macro, ...) __VA_OPT__(DEADCITY_EXPAND5(DEADCITY_FOR_EACH_STEP(macro, __VA_ARGS__)))
// Emits one call, then leaves the name and its parentheses apart if arguments remain. A macro is
// not expanded inside its own expansion, so the next step has to wait for a rescan. With a and b,
// the first scan yields macro(a) and a pending step; the next yields macro(b), and __VA_OPT__ then
// ends the chain.
#define DEADCITY_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(DEADCITY_FOR_EACH_AGAIN DEADCITY_PARENS(macro, __VA_ARGS__))
#define DEADCITY_FOR_EACH_AGAIN() DEADCITY_FOR_EACH_STEP
#define DEADCITY_PARENS ()
#define DEADCITY_EXPAND5(...) \
    DEADCITY_EXPAND4(DEADCITY_EXPAND4(DEADCITY_EXPAND4(DEADCITY_EXPAND4(__VA_ARGS__))))
#define DEADCITY_EXPAND4(...) \
    DEADCITY_EXPAND3(DEADCITY_EXPAND3(DEADCITY_EXPAND3(DEADCITY_EXPAND3(__VA_ARGS__))))
#define DEADCITY_EXPAND3(...) \
    DEADCITY_EXPAND2(DEADCITY_EXPAND2(DEADCITY_EXPAND2(DEADCITY_EXPAND2(__VA_ARGS__))))
#define DEADCITY_EXPAND2(...) \
    DEADCITY_EXPAND1(DEADCITY_EXPAND1(DEADCITY_EXPAND1(DEADCITY_EXPAND1(__VA_ARGS__))))
#define DEADCITY_EXPAND1(...) \
    DEADCITY_EXPAND0(DEADCITY_EXPAND0(DEADCITY_EXPAND0(DEADCITY_EXPAND0(__VA_ARGS__))))
// Each level calls the one below it four times, so the scans add up to 1024 + 256 + 64 + 16 + 4 +
// 1 = 1365, one argument for each.
#define DEADCITY_EXPAND0(...) __VA_ARGS__

// The braces after a REGISTER_* line are the body of a static Fill(TypeBuilder<Type>& type) in a small
// class whose `Self` is the registered type; the arguments after Type are the call that runs it at start-up.
#define DEADCITY_REGISTRATION(Type, ...)                                                    \
    namespace {                                                                             \
    struct DEADCITY_CAT(DeadcityRegistration, __LINE__) {                                   \
        using Self = Type;                                                                  \
        static void Fill(TypeBuilder<Type>& type);                                          \
    };                                                                                      \
    [[maybe_unused]] const bool DEADCITY_CAT(deadcity_registered_, __LINE__) = __VA_ARGS__; \
    }                                                                                       \
    void DEADCITY_CAT(DeadcityRegistration, __LINE__)::Fill([[maybe_unused]] TypeBuilder<Type>& type)
// Rebuilds the struct's name from the line number, which is the same throughout one macro use. Two
// registrations on a single source line would therefore collide.
#define DEADCITY_FILL &DEADCITY_CAT(DeadcityRegistration, __LINE__)::Fill

// REGISTER_COMPONENT(FPSPlayer, Behaviour) { FIELDS(hitPoints, maximumHitPoints); METHODS(Die); }
#define REGISTER_COMPONENT(Type, Base) \
    DEADCITY_REGISTRATION(Type, TypeRegistry::RegisterComponent<Type, Base>(#Type, DEADCITY_FILL))

// REGISTER_STRUCT(MMItemInfo) { FIELDS(Position, Target, Size, Color); }  (plain classes in fields and lists)
#define REGISTER_STRUCT(Type) \
    DEADCITY_REGISTRATION(Type, TypeRegistry::RegisterStruct<Type>(#Type, DEADCITY_FILL))

// REGISTER_ENUM(WeaponType, "Pistol", "Shotgun") : member names in declaration order, valued 0, 1, …
// REGISTER_ENUM_VALUES(FogMode, {"Linear", 1}, {"Exponential", 2}) : members with their own values.
#define REGISTER_ENUM_VALUES(Type, ...)                                         \
    [[maybe_unused]] static const bool DEADCITY_CAT(deadcity_enum_, __LINE__) = \
        TypeRegistry::RegisterEnumValues<Type>(#Type, {__VA_ARGS__})

// Needs no struct or body, because an enum has only its list of members; the static bool just
// makes the call run at start-up.
#define REGISTER_ENUM(Type, ...)                                                \
    [[maybe_unused]] static const bool DEADCITY_CAT(deadcity_enum_, __LINE__) = \
        TypeRegistry::RegisterEnum<Type>(#Type, {__VA_ARGS__})

// Registers a class that is not a component (an asset type such as Mesh) by name, with fields.
#define REGISTER_CLASS(Type, Base) REGISTER_COMPONENT(Type, Base)
