/*
 * Keeps fog, ambient, sky and sun values in one Settings record that the accessors reach through
 * S(). Float setters filter out NaN and infinity before storing, so FogFactor can do its
 * arithmetic on finite numbers. FogFactor turns a camera distance into a blend factor from the
 * current record, and Reset replaces the whole record with the defaults.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/services/RunState.h"

namespace {

struct Settings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;
    Ref<Material> skybox;
    Ref<Light> sun;
    float flareStrength = 1.0f;
};

// The slot itself is const, but dereferencing it gives a mutable Settings, which is how the
// setters write.
const RunSlot<Settings> runState;

Settings& S() {
    return *runState;
}

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

bool RenderSettings::fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
FogMode RenderSettings::fogMode() {
    return S().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    S().fogMode = mode;
}
Color RenderSettings::fogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& c) {
    S().fogColor = c;
}
float RenderSettings::fogDensity() {
    return S().fogDensity;
}
void RenderSettings::SetFogDensity(float d) {
    // Finite has to run first: std::max(NaN, 0.0f) returns NaN because the comparison is false. A
    // density of -2 is stored as 0.
    S().fogDensity = std::max(Finite(d, 0.0f), 0.0f);
}
float RenderSettings::fogStartDistance() {
    return S().fogStart;
}
void RenderSettings::SetFogStartDistance(float d) {
    S().fogStart = Finite(d, 0.0f);
}
float RenderSettings::fogEndDistance() {
    return S().fogEnd;
}
void RenderSettings::SetFogEndDistance(float d) {
    S().fogEnd = Finite(d, 300.0f);
}
Color RenderSettings::ambientLight() {
    return S().ambient;
}
void RenderSettings::SetAmbientLight(const Color& c) {
    S().ambient = c;
}
float RenderSettings::ambientIntensity() {
    return S().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float i) {
    S().ambientIntensity = std::max(Finite(i, 1.0f), 0.0f);
}
Material* RenderSettings::skybox() {
    return S().skybox.get();
}
void RenderSettings::SetSkybox(Material* m) {
    S().skybox = m;
}
Light* RenderSettings::sun() {
    return S().sun.get();
}
void RenderSettings::SetSun(Light* l) {
    S().sun = l;
}
float RenderSettings::flareStrength() {
    return S().flareStrength;
}
void RenderSettings::SetFlareStrength(float s) {
    S().flareStrength = Finite(s, 1.0f);
}

float RenderSettings::FogFactor(float distance) {
    const Settings& s = S();
    if (!s.fog) return 1.0f;
    float d = std::max(distance, 0.0f);
    switch (s.fogMode) {
        case FogMode::Linear: {
            float range = s.fogEnd - s.fogStart;
            // Equal start and end would divide by zero below, so the ramp becomes a hard step at
            // fogEnd.
            if (std::fabs(range) < 1e-6f) return d < s.fogEnd ? 1.0f : 0.0f;
            // With start 0 and end 300, a distance of 75 gives 225 / 300 = 0.75. The clamp holds
            // distances outside the ramp at 1 or 0.
            return std::clamp((s.fogEnd - d) / range, 0.0f, 1.0f);
        }
        case FogMode::Exponential:
            return std::clamp(std::exp(-s.fogDensity * d), 0.0f, 1.0f);
        case FogMode::ExponentialSquared: {
            float k = s.fogDensity * d;
            // Unary minus binds first, so this is -(k * k). Density 0.01 at distance 200 gives k =
            // 2 and exp(-4), about 0.018.
            return std::clamp(std::exp(-k * k), 0.0f, 1.0f);
        }
    }
    // Reached only when fogMode holds a number outside the enum; it then counts as no fog.
    return 1.0f;
}

void RenderSettings::Reset() {
    S() = Settings{};
}

REGISTER_ENUM_VALUES(FogMode, {"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3});
