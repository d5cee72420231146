#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: A soft blur of the whole image.
class Blur : public ImageEffectBase {
  public:
    int iterations = 3;
    float blurSpread = 0.6f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/Blur"; }
};
