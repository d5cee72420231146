/*
 * Holds the tables behind lookup by type and by name, and answers questions about the records
 * stored in them. Entry creates a record for a C++ type on first request and Name publishes it
 * later, so a record can exist that no name lookup finds. Lookups on a record climb its base
 * links. The conversion functions at the end turn a loosely typed message argument into the value
 * a reflected method takes.
 */
#include "engine/core/TypeRegistry.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/services/Debug.h"

namespace {
struct Tables {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::vector<std::string> clashes;
};
// Built on first use, so registrations that run during static initialisation find the tables ready
// whichever source file starts first.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

TypeInfo& TypeRegistry::Entry(const std::type_info& type) {
    auto& slot = tables().byType[std::type_index(type)];
    // The record lives on the heap and keeps its address while the map grows; base links and
    // codecs hold plain pointers to it.
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->typeIndex = std::type_index(type);
        slot->name = type.name();
    }
    return *slot;
}

void TypeRegistry::Name(TypeInfo& info, std::string name) {
    auto& byName = tables().byName;
    // Naming the same record twice is no clash; only a different record under a taken name is
    // reported.
    if (auto it = byName.find(name); it != byName.end() && it->second != &info) {
        Debug::LogError("Two classes registered under the name " + name);
        tables().clashes.push_back(name);
    }
    info.name = std::move(name);
    info.registered = true;
    byName[info.name] = &info;
}

const std::vector<std::string>& TypeRegistry::NameClashes() {
    return tables().clashes;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = tables().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    auto& byType = tables().byType;
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    // Walking the ordered map gives the records in name order, and leaves out those that were
    // never named.
    for (auto& [name, info] : tables().byName) out.push_back(info);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // The search starts at the most derived class, so a field there hides one of the same name in
    // a base.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain was gathered from derived to base, so it is read backwards to put base fields
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

namespace reflection {

// Each match stores the value, then returns true through the comma operator. An empty argument
// counts as false and succeeds; an unsupported type returns false and leaves out untouched.
bool ConvertArg(const MessageArg& arg, bool& out) {
    if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
    if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
    if (auto* f = std::get_if<float>(&arg)) return out = *f != 0.0f, true;
    return std::holds_alternative<std::monostate>(arg) && (out = false, true);
}

bool ConvertArg(const MessageArg& arg, int& out) {
    if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    // The cast drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&arg)) return out = static_cast<int>(*f), true;
    if (auto* b = std::get_if<bool>(&arg)) return out = *b ? 1 : 0, true;
    return std::holds_alternative<std::monostate>(arg) && (out = 0, true);
}

bool ConvertArg(const MessageArg& arg, float& out) {
    if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
    return std::holds_alternative<std::monostate>(arg) && (out = 0.0f, true);
}

bool ConvertArg(const MessageArg& arg, std::string& out) {
    if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    return std::holds_alternative<std::monostate>(arg) && (out.clear(), true);
}

bool ConvertArg(const MessageArg& arg, Vector3& out) {
    if (auto* v = std::get_if<Vector3>(&arg)) return out = *v, true;
    return std::holds_alternative<std::monostate>(arg) && (out = Vector3::zero, true);
}

// Gives null both for an empty reference and for an argument that holds no object.
Object* ArgObject(const MessageArg& arg) {
    if (auto* r = std::get_if<Ref<Object>>(&arg)) return r->get();
    return nullptr;
}

void ReportBadArgument(const std::string& method) {
    Debug::LogError("Failed to call " + method + ": the argument has the wrong type");
}

}  // namespace reflection
