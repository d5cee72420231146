#pragma once

struct DrawList;
class GLRenderBackend;

// One step of drawing a camera's view with OpenGL, run in order by the back
// end into the bound target and viewport. A shadow or sky pass is one more of these.
class GLRenderPass {
  public:
    virtual ~GLRenderPass() = default;
    virtual void Execute(GLRenderBackend& gl, const DrawList& list) = 0;
};
