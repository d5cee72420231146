#pragma once

#include "engine/render/GLRenderPass.h"

// Draws the view's shadow casters, as the shadowed directional light sees
// them, into a depth map the lit shaders then read; the map is remade when
// the quality's resolution changes. A view without shadows draws nothing here.
class GLShadowPass : public GLRenderPass {
  public:
    GLShadowPass() = default;
    GLShadowPass(const GLShadowPass&) = delete;
    GLShadowPass& operator=(const GLShadowPass&) = delete;
    ~GLShadowPass() override;

    void Execute(GLRenderBackend& gl, const DrawList& list) override;

  private:
    bool EnsureMap(int resolution);
    void ReleaseMap();

    unsigned depthTexture_ = 0;
    unsigned framebuffer_ = 0;
    int resolution_ = 0;
    bool failed_ = false;
};
