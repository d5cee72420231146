#pragma once

#include "engine/render/GLRenderPass.h"

// Draws the scene's sky material over the whole view, behind everything, for
// cameras that clear to the sky: one full-screen triangle whose shader turns
// each pixel into a view direction.
class GLSkyPass : public GLRenderPass {
  public:
    void Execute(GLRenderBackend& gl, const DrawList& list) override;
};
