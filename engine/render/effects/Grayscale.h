#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: Shows the image in shades of grey.
class Grayscale : public ImageEffectBase {
  public:
    float rampOffset = 0.0f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/Grayscale"; }
};
