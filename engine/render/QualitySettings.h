#pragma once

#include <string>
#include <vector>

// Detail levels, from cheapest to finest: "Low" (0), "Medium" (1), "High" (2).
// Each sets the LOD bias, the number of lights per object, the shadow
// distance (0: no shadows) and map resolution, and whether particles are
// drawn at full count.
class QualitySettings {
  public:
    static int GetQualityLevel();
    // Clamped to the known levels; applyExpensiveChanges is accepted for callers that pass it.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);
    static const std::vector<std::string>& names();

    static float lodBias();
    static void SetLodBias(float bias);
    static int pixelLightCount();
    static void SetPixelLightCount(int count);
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    // Texels per side of the sun's shadow map, clamped to 64…4096.
    static int shadowResolution();
    static void SetShadowResolution(int texels);
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static float particleRaycastBudgetScale();

    static void Reset();
};
