/*
 * Keeps the chosen detail level and a working copy of its preset values. Choosing a level copies
 * the preset over that copy, so a value set on its own lasts until the next level change or Reset.
 * The integer setters clamp their input, while the two float setters ignore a bad value and keep
 * the old one. The vSync count is not part of a preset and survives a level change.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cmath>

#include "engine/services/RunState.h"

namespace {

struct Level {
    float lodBias;
    int pixelLights;
    float shadowDistance;
    int antiAliasing;
    int shadowResolution;
};

// Indexed by level, in the order of names(). Both need the same length, because SetQualityLevel
// clamps by the number of names.
constexpr Level kLevels[] = {{0.4f, 1, 20.0f, 0, 512}, {0.7f, 2, 50.0f, 0, 1024}, {1.0f, 4, 150.0f, 2, 2048}};
constexpr int kMinShadowResolution = 64;
constexpr int kMaxShadowResolution = 4096;

struct Quality {
    int level = 2;
    Level current = kLevels[2];
    int vSync = 1;
};

const RunSlot<Quality> runState;

Quality& S() {
    return *runState;
}

}  // namespace

int QualitySettings::GetQualityLevel() {
    return S().level;
}

void QualitySettings::SetQualityLevel(int level, bool) {
    int last = static_cast<int>(names().size()) - 1;
    // 7 becomes 2 and -1 becomes 0, so stepping past either end stays there but still reloads the
    // preset.
    S().level = std::clamp(level, 0, last);
    S().current = kLevels[S().level];
}

void QualitySettings::IncreaseLevel(bool expensive) {
    SetQualityLevel(S().level + 1, expensive);
}
void QualitySettings::DecreaseLevel(bool expensive) {
    SetQualityLevel(S().level - 1, expensive);
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n = {"Low", "Medium", "High"};
    return n;
}

float QualitySettings::lodBias() {
    return S().current.lodBias;
}
void QualitySettings::SetLodBias(float bias) {
    // Zero is refused here, but accepted as a shadow distance.
    if (std::isfinite(bias) && bias > 0.0f) S().current.lodBias = bias;
}
int QualitySettings::pixelLightCount() {
    return S().current.pixelLights;
}
void QualitySettings::SetPixelLightCount(int count) {
    S().current.pixelLights = std::clamp(count, 0, 8);
}
float QualitySettings::shadowDistance() {
    return S().current.shadowDistance;
}
void QualitySettings::SetShadowDistance(float d) {
    if (std::isfinite(d) && d >= 0.0f) S().current.shadowDistance = d;
}
int QualitySettings::shadowResolution() {
    return S().current.shadowResolution;
}
void QualitySettings::SetShadowResolution(int texels) {
    S().current.shadowResolution = std::clamp(texels, kMinShadowResolution, kMaxShadowResolution);
}
int QualitySettings::antiAliasing() {
    return S().current.antiAliasing;
}
void QualitySettings::SetAntiAliasing(int samples) {
    S().current.antiAliasing = std::clamp(samples, 0, 8);
}
int QualitySettings::vSyncCount() {
    return S().vSync;
}
void QualitySettings::SetVSyncCount(int count) {
    S().vSync = std::clamp(count, 0, 4);
}
float QualitySettings::particleRaycastBudgetScale() {
    return S().level == 0 ? 0.25f : 1.0f;
}

void QualitySettings::Reset() {
    S() = Quality{};
}
