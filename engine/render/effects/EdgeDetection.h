#pragma once

#include "engine/math/Color.h"
#include "engine/render/ImageEffectBase.h"

// Camera effect: Draws dark outlines where the image changes sharply.
class EdgeDetection : public ImageEffectBase {
  public:
    float edgesOnly = 0.0f;
    Color edgesOnlyBgColor = Color::white;
    float sampleDist = 1.0f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/EdgeDetection"; }
};
