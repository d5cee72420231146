#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: A cheap glow around bright parts, for phones.
class MobileBloom : public ImageEffectBase {
  public:
    float intensity = 0.5f;
    float threshold = 0.5f;
    float blurSize = 1.0f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/MobileBloom"; }
};
