#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: Blurs what lies away from the focus; the focus is the screen centre.
class DepthOfField : public ImageEffectBase {
  public:
    float focalLength = 10.0f;
    float focalSize = 0.05f;
    float aperture = 0.5f;

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/DepthOfField"; }
};
