#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: Film grain that changes every frame.
class NoiseAndGrain : public ImageEffectBase {
  public:
    float intensityMultiplier = 0.25f;
    bool monochrome = true;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/NoiseAndGrain"; }
};
