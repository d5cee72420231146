#pragma once

#include "engine/render/GLRenderPass.h"

// Draws the list's items in their order, switching programs and materials
// only when they change.
class GLDrawItemsPass : public GLRenderPass {
  public:
    void Execute(GLRenderBackend& gl, const DrawList& list) override;
};
