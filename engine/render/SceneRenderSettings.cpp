/*
 * Copies a parsed JSON section into RenderSettings key by key, reporting bad values through the
 * reader and carrying on with the remaining keys. Values go through the RenderSettings setters, so
 * their limits apply to scene files too: a fogDensity of -1 is stored as 0 without an error.
 */
#include "engine/render/SceneRenderSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"

namespace {

constexpr std::string_view kSection = "settings.render";

// A colour written as [r, g, b] or [r, g, b, a]; anything else is one error and keeps `out`.
void ReadColor(const nlohmann::json& s, std::string_view key, Color& out, ContentReader& reader) {
    const nlohmann::json* j = ContentReader::Member(s, key);
    if (!j) return;
    // Alpha starts at 1, so a three-number colour is opaque.
    float c[4] = {0, 0, 0, 1};
    bool ok = j->is_array() && (j->size() == 3 || j->size() == 4);
    // Stops at the first element that is not a number. Parts go into c rather than `out`, so [1,
    // "red", 0] cannot leave a half-changed colour.
    for (size_t i = 0; ok && i < j->size(); ++i) ok = ContentReader::ToFloat((*j)[i], c[i]);
    if (ok)
        out = Color(c[0], c[1], c[2], c[3]);
    else
        reader.Error(kSection, key, "expected [r, g, b] or [r, g, b, a], got " + ContentReader::Describe(*j));
}

}  // namespace

void ApplySceneRenderSettings(const nlohmann::json& s, ContentReader& reader) {
    // A null section counts as absent and is no error.
    if (s.is_null()) return;
    if (!s.is_object()) {
        reader.Error(kSection, {}, "expected an object, got " + ContentReader::Describe(s));
        return;
    }
    // Calls the setter only after a successful read, so the 0 placeholder is never stored for a
    // missing or bad key.
    auto number = [&](const char* key, void (*set)(float)) {
        float value = 0.0f;
        if (reader.Read(s, key, value, kSection)) set(value);
    };
    bool fog = RenderSettings::fog();
    if (reader.Read(s, "fog", fog, kSection)) RenderSettings::SetFog(fog);
    std::string mode;
    if (reader.Read(s, "fogMode", mode, kSection)) {
        // Names match exactly, including case: "linear" is an error and the current mode stays.
        if (mode == "Linear")
            RenderSettings::SetFogMode(FogMode::Linear);
        else if (mode == "Exponential")
            RenderSettings::SetFogMode(FogMode::Exponential);
        else if (mode == "ExponentialSquared")
            RenderSettings::SetFogMode(FogMode::ExponentialSquared);
        else
            reader.Error(kSection, "fogMode", "unknown fog mode '" + mode + "'");
    }
    // Starts from the current colour because ReadColor leaves it alone on a missing or bad key;
    // the setter then writes the same value back.
    Color fogColor = RenderSettings::fogColor();
    ReadColor(s, "fogColor", fogColor, reader);
    RenderSettings::SetFogColor(fogColor);
    Color ambient = RenderSettings::ambientLight();
    ReadColor(s, "ambientLight", ambient, reader);
    RenderSettings::SetAmbientLight(ambient);
    number("fogDensity", RenderSettings::SetFogDensity);
    number("fogStartDistance", RenderSettings::SetFogStartDistance);
    number("fogEndDistance", RenderSettings::SetFogEndDistance);
    number("ambientIntensity", RenderSettings::SetAmbientIntensity);
    std::string skybox;
    if (reader.Read(s, "skybox", skybox, kSection))
        RenderSettings::SetSkybox(Resources::Load<Material>(skybox));
}
