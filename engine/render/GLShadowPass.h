#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GLRenderPass.h"

class Shader;

// Draws one of the view's shadow maps (the sun's, a spot light's or a point
// light's six faces): its casters, as the light sees them, into a depth map
// the lit shaders then read from map slot `slot`; the map is remade when the
// quality's resolution changes. A view without those shadows draws nothing here.
class GLShadowPass : public GLRenderPass {
  public:
    GLShadowPass(DrawShadow DrawList::*shadow, int slot) : shadow_(shadow), slot_(slot) {}
    GLShadowPass(const GLShadowPass&) = delete;
    GLShadowPass& operator=(const GLShadowPass&) = delete;
    ~GLShadowPass() override;

    void Execute(GLRenderBackend& gl, const DrawList& list) override;

  private:
    bool EnsureMap(int width, int height);
    void DrawCasters(GLRenderBackend& gl, const DrawShadow& shadow, Shader& caster, const Matrix4x4& view);
    void ReleaseMap();

    DrawShadow DrawList::*shadow_;
    int slot_;
    unsigned depthTexture_ = 0;
    unsigned framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};
