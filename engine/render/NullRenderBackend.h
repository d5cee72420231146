#pragma once

#include "engine/render/RenderBackend.h"

// The headless back end: no device, no pixels. Every draw is accepted and
// dropped and no resource gets a name, so textures, targets and shaders behave
// as in a window on the simulation side.
class NullRenderBackend : public RenderBackend {
  public:
    void DrawView(const DrawList&, const ViewTarget&) override {}
    void Blit(Texture&, RenderTexture*, Shader&, Material*) override {}
    void Present(Texture&, const ViewTarget&, Shader&) override {}

    unsigned SyncTexture(const Texture2D&, GpuTexture&) override { return 0; }
    bool CreateRenderTarget(const RenderTexture&, GpuTexture&) override { return false; }
    void ReleaseTexture(GpuTexture& gpu) override { gpu = {}; }
    unsigned CompileProgram(const std::string&, const ShaderSource&) override { return 0; }
    void DeleteProgram(unsigned) override {}
    int UniformLocation(unsigned, const std::string&) override { return -1; }
};
