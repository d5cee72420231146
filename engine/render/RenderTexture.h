#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

// An off-screen colour (+ depth) target that cameras and Blit draw into and
// materials sample. Headless it keeps its size and draws nothing.
class RenderTexture : public Texture {
  public:
    RenderTexture();
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    // Changing the size of a created texture releases it first.
    void SetSize(int width, int height);
    bool Create();
    void Release();
    bool IsCreated() const { return gpu_.framebuffer != 0; }

    unsigned glTexture() override;
    unsigned glFramebuffer();
    // Counts draws into this target (Blit, camera renders); effects use it to
    // tell whether a component wrote its destination.
    uint64_t writeCount() const { return writes_; }
    void MarkWritten() { ++writes_; }

    // Pooled targets for effects; the pool lives with the renderer of the running engine.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(RenderTexture* texture);
    // The target subsequent draws go to (null: the window).
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

  private:
    int depth_ = 24;
    GpuTexture gpu_;
    uint64_t writes_ = 0;
};
