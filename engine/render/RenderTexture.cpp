#include "engine/render/RenderTexture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/Debug.h"

RenderTexture::RenderTexture() : RenderTexture(256, 256, 24) {}

RenderTexture::RenderTexture(int width, int height, int depth) : depth_(depth) {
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
    Release();
    width_ = width;
    height_ = height;
}

bool RenderTexture::Create() {
    if (fbo_) return true;
    if (Platform::isHeadless()) return false;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampler(GL_TEXTURE_2D, false);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (depth_ > 0) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Debug::LogError("RenderTexture: the GL framebuffer is incomplete");
        Release();
    }
    return ok;
}

void RenderTexture::Release() {
    if (Platform::isHeadless()) {
        fbo_ = color_ = depthBuffer_ = 0;
        return;
    }
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    fbo_ = color_ = depthBuffer_ = 0;
}

unsigned RenderTexture::glTexture() {
    Create();
    return color_;
}

unsigned RenderTexture::glFramebuffer() {
    Create();
    return fbo_;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->GetTemporary(width, height, depth) : nullptr;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (RenderPipeline* p = RenderPipeline::instance()) p->ReleaseTemporary(texture);
}

RenderTexture* RenderTexture::active() {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->activeTarget() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    if (RenderPipeline* p = RenderPipeline::instance()) p->SetActiveTarget(texture);
}

REGISTER_CLASS(RenderTexture, Texture) {}
