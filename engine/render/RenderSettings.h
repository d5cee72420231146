#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class Material;
class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide lighting and fog. A scene file's "render" settings section sets
// them on load: {"fog": true, "fogMode": "ExponentialSquared", "fogColor": [r,g,b,a],
// "fogDensity": 0.01, "fogStartDistance": 0, "fogEndDistance": 300,
// "ambientLight": [r,g,b,a], "ambientIntensity": 1, "skybox": "MaterialName"}.
// The skybox is drawn by cameras that clear to it when its shader is a sky:
// "Skybox/Procedural" (colours "_SkyTint" at the horizon, "_GroundColor";
// floats "_Exposure", "_SunSize"; the sun is sun() or the first directional
// light) or "Skybox/Gradient" ("_TopColor", "_HorizonColor", "_BottomColor",
// times "_SkyTint"). Changing "_SkyTint" on it shows the next frame (the
// day/night cycle); any other material only tints the clear colour.
class RenderSettings {
  public:
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    static Material* skybox();
    static void SetSkybox(Material* material);
    static Light* sun();
    static void SetSun(Light* light);
    static float flareStrength();
    static void SetFlareStrength(float strength);

    // Fog factor (1 = no fog) at `distance` from the camera with the current settings.
    static float FogFactor(float distance);
    // Back to the defaults (no fog, grey ambient).
    static void Reset();
};
