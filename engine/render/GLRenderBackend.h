#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/GLRenderPass.h"
#include "engine/render/RenderBackend.h"

class Mesh;
struct ShaderSource;

// Draws with OpenGL 3.3 core (kept GLES3-compatible) into the window's
// context. A view is drawn by its passes in order (clear, then the items);
// meshes are uploaded on first draw and again when they change, and GL copies
// of destroyed meshes are freed every so often.
class GLRenderBackend : public RenderBackend {
  public:
    GLRenderBackend();
    ~GLRenderBackend() override;

    void BeginFrame() override;
    void EndFrame() override;
    void ClearScreen() override;
    void DrawView(const DrawList& list, const ViewTarget& target) override;
    void Blit(Texture& source, RenderTexture* dest, Shader& shader, Material* material) override;
    void Present(Texture& source, const ViewTarget& target, Shader& copy) override;
    int drawCallsLastFrame() const override { return lastDrawCalls_; }

    unsigned SyncTexture(const Texture2D& texture, GpuTexture& gpu) override;
    bool CreateRenderTarget(const RenderTexture& texture, GpuTexture& gpu) override;
    void ReleaseTexture(GpuTexture& gpu) override;
    unsigned CompileProgram(const std::string& name, const ShaderSource& source) override;
    void DeleteProgram(unsigned program) override;
    int UniformLocation(unsigned program, const std::string& name) override;

    // ---- for the passes ----
    void ApplyState(const ShaderSource& source);
    void ApplyFrameUniforms(Shader& shader, const DrawList& list);
    void ApplyMaterial(Shader& shader, Material& material);
    // Draws `mesh` with the bound program; nothing for an empty mesh.
    void DrawMesh(Mesh& mesh, Shader& shader, const Matrix4x4& model, const Color& tint);
    void FullScreenTriangle();

  private:
    struct GpuMesh;

    GpuMesh* Upload(Mesh& mesh);
    void PruneMeshes();
    void RestoreDefaultState();
    void UpdateCursorImage();

    std::vector<std::unique_ptr<GLRenderPass>> passes_;
    std::unordered_map<int, std::unique_ptr<GpuMesh>> meshes_;
    unsigned emptyVao_ = 0;
    int frame_ = 0;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    uint64_t cursorVersion_ = 0;
    void* cursor_ = nullptr;
};
