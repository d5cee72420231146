#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

// Camera effect: film grain and scratches. The grain is re-thrown every frame; the scratches jump to a new
// place `scratchFPS` times a second with a little jitter in between.
class NoiseEffect : public Behaviour {
  public:
    bool monochrome = true;
    bool rgbFallback = false;
    float grainIntensityMin = 0.1f;
    float grainIntensityMax = 0.2f;
    float grainSize = 2.0f;
    float scratchIntensityMin = 0.05f;
    float scratchIntensityMax = 0.25f;
    float scratchFPS = 10.0f;
    float scratchJitter = 0.01f;
    Ref<Texture> grainTexture;
    Ref<Texture> scratchTexture;
    Ref<Shader> shaderRGB;
    Ref<Shader> shaderYUV;
    Ref<Material> m_MaterialRGB;
    Ref<Material> m_MaterialYUV;
    float scratchTimeLeft = 0.0f;
    float scratchX = 0.0f;
    float scratchY = 0.0f;

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
    // The material in use, made on first use.
    Material* material();
    // One frame of grain and scratch parameters into `m`.
    void StepNoise(Material& m, float dt);
};
