/*
 * Stores a target's size and depth up front and asks the current RenderBackend for GPU objects
 * only when a handle is needed. Create and Release move gpu_ between filled and empty, and the
 * other methods rely on that state. The static functions forward to the running pipeline; without
 * one, the getters return null and the setters do nothing.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/Debug.h"

RenderTexture::RenderTexture() : RenderTexture(256, 256, 24) {}

RenderTexture::RenderTexture(int width, int height, int depth) : depth_(depth) {
    // One bad side replaces both: 0 x 512 becomes 256 x 256.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Debug::LogWarning("RenderTexture: invalid size " + std::to_string(width) + " x " +
                          std::to_string(height) + "; using 256 x 256");
        width = height = 256;
    }
    width_ = width;
    height_ = height;
    wrapMode = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == width_ && height == height_) return;
    // Must come before the new size is used: Create returns early while a framebuffer exists, so
    // the old allocation would otherwise stay.
    Release();
    width_ = width;
    height_ = height;
}

bool RenderTexture::Create() {
    if (gpu_.framebuffer) return true;
    RenderBackend* backend = RenderBackend::current();
    return backend && backend->CreateRenderTarget(*this, gpu_);
}

void RenderTexture::Release() {
    if (RenderBackend* backend = RenderBackend::current()) backend->ReleaseTexture(gpu_);
    // Cleared even without a backend, so IsCreated turns false and the next Create starts afresh.
    gpu_ = {};
}

unsigned RenderTexture::glTexture() {
    // Creating on access also brings back a target that SetSize released, at its new size.
    Create();
    return gpu_.texture;
}

unsigned RenderTexture::glFramebuffer() {
    Create();
    return gpu_.framebuffer;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->temporaries().Get(width, height, depth) : nullptr;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (RenderPipeline* p = RenderPipeline::instance()) p->temporaries().Release(texture);
}

RenderTexture* RenderTexture::active() {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->activeTarget() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    if (RenderPipeline* p = RenderPipeline::instance()) p->SetActiveTarget(texture);
}

REGISTER_CLASS(RenderTexture, Texture) {}
