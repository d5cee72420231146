#include "engine/render/SceneRenderSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

namespace {

Color ReadColor(const nlohmann::json& j, Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    for (auto& v : j)
        if (!v.is_number()) return fallback;
    return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                 j.size() > 3 ? j[3].get<float>() : 1.0f);
}

}  // namespace

void ApplySceneRenderSettings(const nlohmann::json& s) {
    if (!s.is_object()) return;
    auto number = [&](const char* key, void (*set)(float)) {
        if (auto it = s.find(key); it != s.end()) {
            if (it->is_number())
                set(it->get<float>());
            else
                Debug::LogWarning(std::string("Scene render settings: '") + key + "' is not a number");
        }
    };
    if (auto it = s.find("fog"); it != s.end() && it->is_boolean()) RenderSettings::SetFog(it->get<bool>());
    if (auto it = s.find("fogMode"); it != s.end() && it->is_string()) {
        std::string m = it->get<std::string>();
        if (m == "Linear")
            RenderSettings::SetFogMode(FogMode::Linear);
        else if (m == "Exponential")
            RenderSettings::SetFogMode(FogMode::Exponential);
        else if (m == "ExponentialSquared")
            RenderSettings::SetFogMode(FogMode::ExponentialSquared);
        else
            Debug::LogWarning("Scene render settings: unknown fog mode '" + m + "'");
    }
    if (s.contains("fogColor"))
        RenderSettings::SetFogColor(ReadColor(s["fogColor"], RenderSettings::fogColor()));
    if (s.contains("ambientLight"))
        RenderSettings::SetAmbientLight(ReadColor(s["ambientLight"], RenderSettings::ambientLight()));
    number("fogDensity", RenderSettings::SetFogDensity);
    number("fogStartDistance", RenderSettings::SetFogStartDistance);
    number("fogEndDistance", RenderSettings::SetFogEndDistance);
    number("ambientIntensity", RenderSettings::SetAmbientIntensity);
    if (auto it = s.find("skybox"); it != s.end() && it->is_string())
        RenderSettings::SetSkybox(Resources::Load<Material>(it->get<std::string>()));
}
