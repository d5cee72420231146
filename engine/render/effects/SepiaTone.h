/*
 * Declares an effect without settings of its own: it supplies a shader name and a draw step.
 */
#pragma once

#include "engine/render/ImageEffectBase.h"

// Camera effect: Old-photograph brown tones.
class SepiaTone : public ImageEffectBase {
  public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  protected:
    const char* defaultShaderName() const override { return "Hidden/SepiaTone"; }
};
