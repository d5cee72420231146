/*
 * Resolves shader names to Shader objects and builds their GL programs on demand. Lookup and
 * registration go through the running pipeline's ShaderLibrary, while a registration made without
 * a pipeline goes to the source list that later engines start from. A Shader holds only its source
 * until glProgram() is called; the resulting program and its uniform locations are then cached in
 * the object.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <set>

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/services/Debug.h"

namespace {

// Drops one prefix at most, then stops: "Mobile/Particles/Additive" becomes "Particles/Additive".
// Other names come back unchanged.
std::string StripPrefix(std::string_view name) {
    for (std::string_view prefix : {"Mobile/", "Legacy Shaders/"})
        if (name.substr(0, prefix.size()) == prefix) return std::string(name.substr(prefix.size()));
    return std::string(name);
}

// Maps a name without its prefix to the base program that stands in for it, or to an empty string
// if it has no family. rfind with position 0 tests for a leading match, so "Particles/Additive
// (Soft)" gives "Particles/Additive" and "Particles/Multiply" gives "Particles/Alpha Blended".
std::string Family(const std::string& name) {
    if (name.rfind("Particles/", 0) == 0)
        return name.find("Add") != std::string::npos ? "Particles/Additive" : "Particles/Alpha Blended";
    if (name.rfind("Transparent/", 0) == 0) return "Transparent/Diffuse";
    if (name.rfind("Unlit/", 0) == 0)
        return name.find("Transparent") != std::string::npos ? "Unlit/Transparent" : "Unlit/Texture";
    if (name.rfind("Sprites/", 0) == 0 || name.rfind("UI/", 0) == 0) return "Sprites/Default";
    if (name.rfind("Self-Illumin/", 0) == 0 || name.rfind("Skybox/", 0) == 0) return "Unlit/Texture";
    if (name == "Bumped Diffuse" || name == "Specular" || name == "Bumped Specular" || name == "VertexLit" ||
        name.rfind("Nature/", 0) == 0 || name.rfind("Standard", 0) == 0)
        return "Standard";
    return "";
}

}  // namespace

Shader::Shader(std::string name, ShaderSource source) : source_(std::move(source)) {
    SetName(std::move(name));
}

Shader::~Shader() {
    if (program_)
        if (RenderBackend* backend = RenderBackend::current()) backend->DeleteProgram(program_);
}

Shader* Shader::Find(std::string_view name) {
    RenderPipeline* p = RenderPipeline::instance();
    if (!p) return nullptr;
    const ShaderLibrary& library = p->shaders();
    if (Shader* s = library.Find(name)) return s;
    std::string stripped = StripPrefix(name);
    if (Shader* s = library.Find(stripped)) return s;
    std::string family = Family(stripped);
    if (!family.empty())
        if (Shader* s = library.Find(family)) return s;
    // Kept for the whole process and keyed by the name as asked for, so a lookup repeated every
    // frame logs once, even across engines.
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second)
        Debug::LogWarning("Shader not found: '" + std::string(name) + "'");
    return nullptr;
}

Shader* Shader::Register(std::string name, ShaderSource source) {
    RenderPipeline* p = RenderPipeline::instance();
    if (!p) {
        // Nothing can be returned yet, but the next engine's library creates the program from this
        // source.
        ShaderLibrary::AddSource(name, source);
        return nullptr;
    }
    p->shaders().Add(name, source);
    return p->shaders().Find(name);
}

std::vector<std::string> Shader::RegisteredNames() {
    return ShaderLibrary::Names();
}

bool Shader::HasProperty(std::string_view property) const {
    return std::find(source_.properties.begin(), source_.properties.end(), property) !=
           source_.properties.end();
}

unsigned Shader::glProgram() {
    if (program_ || failed_) return program_;
    RenderBackend* backend = RenderBackend::current();
    if (!backend) return 0;
    program_ = backend->CompileProgram(name(), source_);
    // Remembers a failed build so that it is not compiled and reported again on every draw. A
    // missing backend is not recorded as a failure, so a later call can still compile.
    failed_ = program_ == 0;
    return program_;
}

// Call glProgram() first: without a program the answer is -1, and that answer is cached like any
// other. Caching -1 also spares repeated driver queries for uniforms the program does not have.
int Shader::UniformLocation(const std::string& uniform) {
    for (auto& [n, loc] : uniforms_)
        if (n == uniform) return loc;
    RenderBackend* backend = program_ ? RenderBackend::current() : nullptr;
    int loc = backend ? backend->UniformLocation(program_, uniform) : -1;
    uniforms_.emplace_back(uniform, loc);
    return loc;
}

REGISTER_CLASS(Shader, Object) {}
