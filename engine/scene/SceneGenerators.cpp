/*
 * A process-wide table maps names to layout functions: Register stores one, replacing any earlier
 * entry of that name, and Run finds one and calls it with the caller's roots.
 */
#include "engine/scene/SceneGenerators.h"

#include <map>

namespace {
std::map<std::string, SceneGenerators::Generator, std::less<>>& table() {
    // Built on first use, so registering works even during static initialisation.
    static std::map<std::string, SceneGenerators::Generator, std::less<>> t;
    return t;
}
}  // namespace

bool SceneGenerators::Register(std::string name, Generator generator) {
    table()[std::move(name)] = std::move(generator);
    return true;
}

bool SceneGenerators::Run(std::string_view name, const nlohmann::json& params,
                          std::vector<GameObject*>& roots) {
    auto it = table().find(name);
    if (it == table().end()) return false;
    it->second(params, roots);
    return true;
}
