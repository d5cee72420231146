#pragma once

#include <vector>

#include "engine/core/Ref.h"

class RenderTexture;
class World;

// Temporary render targets for image effects, reused by size and depth.
// Get hands out a free target of that size (making one when none is free) and
// Release gives it back; a target nobody has taken for kIdleFrames frames is
// destroyed, so a resized window does not leave its old targets behind.
class RenderTexturePool {
  public:
    static constexpr int kIdleFrames = 300;

    explicit RenderTexturePool(World& world) : world_(world) {}

    // Sizes below one pixel are raised to one.
    RenderTexture* Get(int width, int height, int depth);
    // Ignores textures that did not come from this pool.
    void Release(RenderTexture* texture);
    // Counts a frame and destroys the targets left idle too long.
    void EndFrame();

    int size() const { return static_cast<int>(entries_.size()); }
    int inUse() const;

  private:
    struct Entry {
        Ref<RenderTexture> texture;
        bool inUse = false;
        int lastUsed = 0;
    };

    World& world_;
    std::vector<Entry> entries_;
    int frame_ = 0;
};
