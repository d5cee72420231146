#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: Bright parts of the image glow.
class BloomOptimized : public ImageEffectBase {
  public:
    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1.0f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/BloomOptimized"; }
};
