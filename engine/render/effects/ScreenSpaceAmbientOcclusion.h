#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: Darkens creases and corners of the image.
class ScreenSpaceAmbientOcclusion : public ImageEffectBase {
  public:
    float occlusionIntensity = 1.5f;
    float radius = 0.4f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/ScreenSpaceAmbientOcclusion"; }
};
