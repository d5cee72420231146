/*
 * Fades a set of materials to transparent over time and then sends "FadeCompleted" to its own
 * object. Start launches a routine that collects the materials, waits, swaps in see-through
 * shaders where one is registered, and lowers the alpha frame by frame. Shader answers are kept in
 * a static cache shared by all faders.
 */
#include "game/menus/Fade.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(Fade, Behaviour) {
    FIELDS(materials, waitTime, fadeTime, replaceShaders);
}

namespace {

constexpr const char* kMobilePrefix = "Mobile/";
constexpr const char* kTransparentPrefix = "Transparent/";

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Only a shader registered under exactly that name counts: the look-up's family fallback would hand back
// an opaque program for a see-through name.
Shader* RegisteredShader(const std::string& name) {
    for (const std::string& known : Shader::RegisteredNames())
        if (known == name) return Shader::Find(name);
    return nullptr;
}

}  // namespace

Shader* Fade::GetReplacementFor(const Shader* shader) {
    if (!shader) return nullptr;
    auto cached = replacementShaders.find(shader);
    if (cached != replacementShaders.end()) return cached->second.get();
    std::string name = shader->name();
    if (StartsWith(name, kMobilePrefix)) name = name.substr(std::char_traits<char>::length(kMobilePrefix));
    Shader* replacement =
        StartsWith(name, kTransparentPrefix) ? nullptr : RegisteredShader(kTransparentPrefix + name);
    // A null answer is stored as well, so a shader without a see-through version does not cause
    // another scan of the registered names.
    replacementShaders[shader] = replacement;
    return replacement;
}

void Fade::Start() {
    StartRoutine(FadeOut());
}

Routine Fade::FadeOut() {
    // The renderer's materials are used only when none were listed, and they are collected before
    // the wait.
    if (materials.empty())
        if (auto* look = GetComponent<Renderer>())
            for (Material* m : look->materials()) materials.push_back(m);
    if (waitTime > 0.0f) co_await WaitForSeconds(waitTime);
    if (replaceShaders)
        for (const Ref<Material>& m : materials)
            if (m)
                if (Shader* see = GetReplacementFor(m->shader())) m->SetShader(see);
    // Built after the shader swap, because the new shader decides which colour properties a
    // material has.
    std::vector<std::pair<Ref<Material>, std::string>> tinted;
    for (const Ref<Material>& m : materials) {
        if (!m) continue;
        for (const std::string& property : colorPropertyNameCandidates)
            if (m->HasProperty(property)) {
                tinted.emplace_back(m, property);
                // Only the first matching candidate is faded, so "_Color" wins over "_TintColor".
                break;
            }
    }
    // With a fade time of 4, t = 1 gives alpha 0.75. A fade time of 0 skips the loop, so there is
    // no division by zero and the report follows at once.
    for (float t = 0.0f; t < fadeTime; t += Time::deltaTime()) {
        for (auto& [m, property] : tinted) {
            if (!m) continue;
            Color c = m->GetColor(property);
            c.a = 1.0f - t / fadeTime;
            m->SetColor(property, c);
        }
        co_await nullptr;
    }
    SendMessage("FadeCompleted");
}
