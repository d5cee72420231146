#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Message.h"

class Object;
class Component;
class Routine;
struct TypeInfo;

// What kind of value a reflected field holds.
enum class FieldKind : uint8_t {
    Bool,
    Int,
    UInt,
    Int64,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    LayerMask,
    Enum,
    Ref,
    List,
    Struct,
    AnimationCurve,
};

// Names of an enum's members in declaration order (values 0, 1, 2, … unless given).
struct EnumInfo {
    std::string name;
    std::vector<std::string> names;
    std::vector<int64_t> values;
};

// Run-time description of a field's C++ type; one per type, shared by all fields of it.
struct FieldCodec {
    FieldKind kind;
    size_t size = 0;
    const TypeInfo* refType = nullptr;  // Ref<T>: T; Struct: the struct
    const EnumInfo* (*enumInfo)() = nullptr;
    // Lists.
    const FieldCodec* element = nullptr;
    size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    void* (*listAt)(void*, size_t) = nullptr;
    bool (*boolGet)(const void*, size_t) = nullptr;  // std::vector<bool>
    void (*boolSet)(void*, size_t, bool) = nullptr;
    // Structs and curves: plain copy of the whole value.
    void (*assign)(void* dst, const void* src) = nullptr;
};

struct FieldInfo {
    std::string name;
    const FieldCodec* codec;
    size_t offset;  // byte offset of the member inside its class
    void* At(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* At(const void* owner) const { return static_cast<const char*>(owner) + offset; }
};

// The parameter a reflected method takes.
enum class ParamKind : uint8_t { None, Bool, Int, Float, String, Vector3, Object };

struct MethodInfo {
    std::string name;
    ParamKind param = ParamKind::None;
    bool isRoutine = false;
    std::function<void(Object*, const MessageArg&)> call;
    std::function<Routine(Object*, const MessageArg&)> routine;
};

// Hooks that the engine keeps per-frame lists for.
enum class Hook : uint8_t { Update, FixedUpdate, LateUpdate, OnGUI, Count };

// Physics callbacks a class may override; the physics world skips a component whose class has none of
// the one it delivers.
enum class PhysicsHook : uint8_t {
    OnTriggerEnter,
    OnTriggerStay,
    OnTriggerExit,
    OnCollisionEnter,
    OnCollisionStay,
    OnCollisionExit
};

// Everything the engine knows about one class.
struct TypeInfo {
    std::string name;
    std::type_index typeIndex = typeid(void);
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    bool registered = false;  // registered by name, not just seen
    uint32_t hooks = 0;       // bit per Hook the class overrides
    // Bit per PhysicsHook the class overrides; every bit until the class's registration has looked.
    uint32_t physicsHooks = ~0u;
    Component* (*create)() = nullptr;
    Object* (*castFrom)(Object*) = nullptr;  // dynamic cast to this type, as Object*
    void* (*fromObject)(Object*) = nullptr;  // static cast of an object known to be of this type
    void* (*newStruct)() = nullptr;
    void (*deleteStruct)(void*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    bool HasHook(Hook h) const { return hooks & (1u << static_cast<unsigned>(h)); }
    bool HasPhysicsHook(PhysicsHook h) const { return physicsHooks & (1u << static_cast<unsigned>(h)); }
    // Looks through the base classes too.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Fields of the bases first, then this class's own.
    std::vector<const FieldInfo*> AllFields() const;
};
