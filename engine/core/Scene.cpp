/*
 * Looks up one settings section, falling back to a static null so that the returned reference has
 * a target.
 */
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

const nlohmann::json& Scene::settings(std::string_view section) const {
    static const nlohmann::json none;
    if (!settingsFile || !settingsFile->is_object()) return none;
    auto it = settingsFile->find(std::string(section));
    return it == settingsFile->end() ? none : *it;
}
