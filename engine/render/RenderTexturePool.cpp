/*
 * Hands out render targets from a list of entries, matching free ones by exact width, height and
 * depth before creating a new asset. EndFrame advances the frame counter against which idle time
 * is measured.
 */
#include "engine/render/RenderTexturePool.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"

RenderTexture* RenderTexturePool::Get(int width, int height, int depth) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Entry& e : entries_) {
        RenderTexture* rt = e.texture.get();
        if (!e.inUse && rt && rt->width() == width && rt->height() == height && rt->depth() == depth) {
            e.inUse = true;
            // Idle time runs from the last Get; Release leaves lastUsed alone.
            e.lastUsed = frame_;
            return rt;
        }
    }
    RenderTexture* rt = world_.CreateAsset<RenderTexture>(width, height, depth);
    rt->SetName("Temporary");
    entries_.push_back({rt, true, frame_});
    return rt;
}

void RenderTexturePool::Release(RenderTexture* texture) {
    for (Entry& e : entries_)
        if (e.texture.get() == texture) e.inUse = false;
}

void RenderTexturePool::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const Entry& e) {
        // The texture was destroyed elsewhere, so only its entry is dropped.
        if (!e.texture) return true;
        // A target taken at frame 0 and released survives frame 299 and goes at frame 300.
        if (e.inUse || frame_ - e.lastUsed < kIdleFrames) return false;
        world_.Destroy(e.texture.get(), 0.0f);
        return true;
    });
}

int RenderTexturePool::inUse() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inUse && e.texture; }));
}
