#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/render/Texture.h"

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

// A light source. Directional lights shine along the transform's forward
// axis; point and spot lights fade out at `range`.
class Light : public Behaviour {
  public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // full cone, degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float bounceIntensity = 1.0f;
    Ref<Texture> cookie;
    float cookieSize = 10.0f;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LayerMask cullingMask = -1;

    // Every enabled light, in creation order.
    static std::vector<Light*> allLights();

    void OnEnable() override;
    void OnDisable() override;
};
