#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/GLRenderPass.h"
#include "engine/render/RenderBackend.h"

class Mesh;
struct ShaderSource;

// Draws with OpenGL 3.3 core (kept GLES3-compatible) into the window's
// context. A view is drawn by its passes in order (the sun's shadow map, the
// clear, the sky, then the items);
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
    // Binds the view's target, viewport and scissor again (after a pass drew elsewhere).
    void BindViewTarget();
    // Map slots the lit shaders read: the sun's, one spot light's and one point light's.
    static constexpr int kSunShadowSlot = 0;
    static constexpr int kSpotShadowSlot = 1;
    static constexpr int kPointShadowSlot = 2;
    static constexpr int kShadowSlots = 3;
    static constexpr int kPointShadowFaces = 6;
    // A shadow map the lit shaders read for this view (texture 0: none):
    // world to map matrices, one (or a point light's six faces).
    void SetShadowMap(int slot, unsigned texture, const std::vector<Matrix4x4>& worldToMap,
                      const Vector4& params);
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

    struct ShadowMap {
        unsigned texture = 0;
        std::vector<Matrix4x4> worldToMap;
        Vector4 params{-1, 0, 0, 0};  // light index (-1 none), strength, soft, texel size
    };

    void ApplyShadowAndCookie(Shader& shader, const DrawList& list);

    std::vector<std::unique_ptr<GLRenderPass>> passes_;
    ViewTarget view_;
    ShadowMap shadowMaps_[kShadowSlots];
    std::unordered_map<int, std::unique_ptr<GpuMesh>> meshes_;
    unsigned emptyVao_ = 0;
    int frame_ = 0;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    uint64_t cursorVersion_ = 0;
    void* cursor_ = nullptr;
};
