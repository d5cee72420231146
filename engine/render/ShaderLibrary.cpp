/*
 * Keeps one process-wide list of shader sources and, for each engine, a map of Shader objects made
 * from it. Constructing a library copies the list into its world as assets; later additions update
 * both the list and that library's map. Libraries that already exist do not see a source added
 * through another one.
 */
#include "engine/render/ShaderLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/scene/Resources.h"

namespace {

// Created on first call, so code that registers a shader during static initialisation still finds
// the built-ins in place.
std::vector<std::pair<std::string, ShaderSource>>& Sources() {
    static std::vector<std::pair<std::string, ShaderSource>> sources = BuiltinShaderSources();
    return sources;
}

// Resources::Load<Shader> gives a copy of the named program.
[[maybe_unused]] const bool kShaderLoader = [] {
    Resources::RegisterLoader(
        TypeRegistry::Of<Shader>(), [](const std::string& name) -> std::unique_ptr<Object> {
            // Goes through Shader::Find, so prefixes and families work here too. The copy has its
            // own compiled program and uniform cache.
            Shader* found = Shader::Find(name);
            return found ? std::make_unique<Shader>(found->name(), found->source()) : nullptr;
        });
    return true;
}();

}  // namespace

ShaderLibrary::ShaderLibrary(World& world) : world_(world) {
    for (auto& [name, source] : Sources()) shaders_[name] = world_.CreateAsset<Shader>(name, source);
}

Shader* ShaderLibrary::Find(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

void ShaderLibrary::Add(const std::string& name, const ShaderSource& source) {
    AddSource(name, source);
    shaders_[name] = world_.CreateAsset<Shader>(name, source);
}

void ShaderLibrary::AddSource(const std::string& name, const ShaderSource& source) {
    auto& all = Sources();
    // Replacing in place keeps each name in the list once and leaves its position unchanged.
    auto it = std::find_if(all.begin(), all.end(), [&](auto& p) { return p.first == name; });
    if (it != all.end())
        it->second = source;
    else
        all.emplace_back(name, source);
}

std::vector<std::string> ShaderLibrary::Names() {
    std::vector<std::string> out;
    for (auto& [name, s] : Sources()) out.push_back(name);
    return out;
}
