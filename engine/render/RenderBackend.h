#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Rect.h"

struct DrawList;
class Material;
class RenderTexture;
class Shader;
struct ShaderSource;
class Texture;
class Texture2D;

// Device names a texture keeps; all zero until a back end makes them.
struct GpuTexture {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned depthBuffer = 0;
    uint64_t version = 0;  // the Texture2D version last uploaded
};

// Where a camera's view is drawn: a target texture (null: the window) and the
// pixel rectangle inside it.
struct ViewTarget {
    RenderTexture* texture = nullptr;
    Rect viewport;
};

// The device side of the renderer. The pipeline decides what is drawn (draw
// lists, effect chains, blits); a back end draws it. OpenGL draws into the
// window; the null back end, used headless, accepts everything and draws
// nothing, so the rest of the frame runs the same either way. Drawing a view
// is a list of passes inside the back end: a new pass (shadows, sky) is added
// there, not in the pipeline.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // The back end of the running engine's renderer, or null without one.
    static RenderBackend* current();

    virtual void BeginFrame() {}
    // Puts the device back in its resting state for the interface drawn after the scene.
    virtual void EndFrame() {}
    // Clears the window when no camera draws.
    virtual void ClearScreen() {}
    virtual void DrawView(const DrawList& list, const ViewTarget& target) = 0;
    // Draws `source` through `shader` (with `material`'s parameters when set)
    // over all of `dest` (null: the window).
    virtual void Blit(Texture& source, RenderTexture* dest, Shader& shader, Material* material) = 0;
    // Copies a finished effect chain into the camera's viewport of `target` (null: the window).
    virtual void Present(Texture& source, const ViewTarget& target, Shader& copy) = 0;
    virtual int drawCallsLastFrame() const { return 0; }

    // ---- resources: the objects keep the names, the back end makes and frees them ----
    // The texture name with `texture`'s pixels uploaded; 0 when the back end has no device.
    virtual unsigned SyncTexture(const Texture2D& texture, GpuTexture& gpu) = 0;
    // Makes the colour (+ depth) target; false when it cannot be drawn into.
    virtual bool CreateRenderTarget(const RenderTexture& texture, GpuTexture& gpu) = 0;
    virtual void ReleaseTexture(GpuTexture& gpu) = 0;
    // The linked program; 0 when it fails to build (logged) or there is no device.
    virtual unsigned CompileProgram(const std::string& name, const ShaderSource& source) = 0;
    virtual void DeleteProgram(unsigned program) = 0;
    virtual int UniformLocation(unsigned program, const std::string& name) = 0;
};
