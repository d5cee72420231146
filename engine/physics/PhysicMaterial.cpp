/*
 * Mixes the surface values of two touching materials and loads materials from JSON content files.
 * A loader registered during static initialisation lets Resources create a material by name. It
 * starts from the default values and replaces those the file gives in a usable form, logging a
 * warning for a field of the wrong kind.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(PhysicMaterialCombine, "Average", "Minimum", "Multiply", "Maximum");

REGISTER_CLASS(PhysicMaterial, Object) {
    FIELDS(dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine);
}

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
    // The mode with the higher enum value wins, so the result does not depend on which material
    // comes first. Values 0.4 and 0.6 with Average and Multiply give 0.24; with Average on both
    // they give 0.5.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

namespace {

PhysicMaterialCombine ReadCombine(const nlohmann::json& j, const char* key, PhysicMaterialCombine fallback,
                                  const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // The index is cast straight to the enum, so this order must match the enumerators' values; a
    // mode added there needs its name here and a larger loop bound.
    static const char* const kNames[] = {"Average", "Minimum", "Multiply", "Maximum"};
    if (it->is_string())
        for (int i = 0; i < 4; ++i)
            if (it->get<std::string>() == kNames[i]) return static_cast<PhysicMaterialCombine>(i);
    Debug::LogWarning(file + ": '" + key + "' must be Average, Minimum, Multiply or Maximum");
    return fallback;
}

float ReadNumber(const nlohmann::json& j, const char* key, float fallback, const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Whole numbers count too, so 1 is read as 1.0.
    if (it->is_number()) return it->get<float>();
    Debug::LogWarning(file + ": '" + key + "' must be a number");
    return fallback;
}

// content/physicmaterials/NAME.json: the material's fields by name; absent or broken ones keep their
// defaults.
std::unique_ptr<Object> LoadPhysicMaterialAsset(const std::string& name) {
    const std::string path = Resources::ContentPath("physicmaterials/" + name + ".json");
    std::ifstream in(path);
    // A file that cannot be opened gives null, whereas one that opens but is malformed still gives
    // a material with defaults.
    if (!in) return nullptr;
    // With exceptions turned off, a syntax error yields a discarded value, which the is_object
    // test below catches along with arrays and plain values.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    auto m = std::make_unique<PhysicMaterial>(name);
    if (!j.is_object()) {
        Debug::LogError(path + ": a physic material file must hold a JSON object; using the defaults");
        return m;
    }
    m->dynamicFriction = ReadNumber(j, "dynamicFriction", m->dynamicFriction, path);
    m->staticFriction = ReadNumber(j, "staticFriction", m->staticFriction, path);
    m->bounciness = ReadNumber(j, "bounciness", m->bounciness, path);
    m->frictionCombine = ReadCombine(j, "frictionCombine", m->frictionCombine, path);
    m->bounceCombine = ReadCombine(j, "bounceCombine", m->bounceCombine, path);
    return m;
}

// The variable exists only for its initialiser's side effect; nothing reads it, hence the
// attribute.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader(TypeRegistry::Of<PhysicMaterial>(), LoadPhysicMaterialAsset);
    return true;
}();

}  // namespace
