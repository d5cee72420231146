#pragma once

#include "engine/render/GLRenderPass.h"

// Clears colour and depth as the camera's clear flags ask.
class GLClearPass : public GLRenderPass {
  public:
    void Execute(GLRenderBackend& gl, const DrawList& list) override;
};
