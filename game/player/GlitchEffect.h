#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ImageEffectBase.h"
#include "engine/render/Texture.h"

// Camera effect: a broken signal. Timers scaled by `intensity` trigger random sideways flicker, flips of
// the top and bottom of the picture and short displacement bursts through `displacementMap`.
class GlitchEffect : public ImageEffectBase {
  public:
    Ref<Texture> displacementMap;
    float glitchup = 0.0f;
    float glitchdown = 0.0f;
    float flicker = 0.0f;
    float glitchupTime = 0.05f;
    float glitchdownTime = 0.05f;
    float flickerTime = 0.5f;
    float intensity = 0.0f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
    // One frame of the glitch timers into `m`.
    void StepGlitch(Material& m, float dt);

  protected:
    const char* defaultShaderName() const override { return "Hidden/GlitchShader"; }

  private:
    Ref<Material> prepared_;
};
