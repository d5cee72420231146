#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Shader.h"
#include "engine/render/TerrainData.h"

class Camera;
class Engine;
class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Texture;
class TerrainData;
struct TypeInfo;

// The renderer module: once a frame it simulates particles, picks detail
// levels, rebuilds lines and trails and sends visibility callbacks (headless
// too), then, with a window, draws every enabled camera by depth into the
// window or its target texture and runs the cameras' image effects.
class RenderPipeline : public EngineModule {
  public:
    explicit RenderPipeline(Engine& engine);
    ~RenderPipeline() override;

    static RenderPipeline* instance();

    void Render() override;
    void SceneLoaded(const Scene& scene) override;

    Shader* FindShader(std::string_view name) const;
    // Shader programs known to every engine, built-ins first.
    static void AddShaderSource(const std::string& name, const ShaderSource& source);
    static std::vector<std::string> ShaderNames();

    RenderTexture* GetTemporary(int width, int height, int depth);
    void ReleaseTemporary(RenderTexture* texture);
    RenderTexture* activeTarget() const;
    void SetActiveTarget(RenderTexture* texture);
    Camera* currentCamera() const;

    // Draws one camera now (Camera::Render and the frame loop).
    void RenderCamera(Camera* camera);
    void Blit(Texture* source, RenderTexture* dest, Material* material);
    void QueueMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer);
    int drawCallsLastFrame() const { return lastDrawCalls_; }

  private:
    struct GpuMesh;
    struct DrawItem;
    struct Temporary;
    struct QueuedMesh;

    void SimulateFrame();
    void UpdateHeadlessVisibility(Camera* main);
    void DrawScene(Camera* camera, unsigned framebuffer, const Rect& viewport, int targetHeight);
    void CollectItems(Camera* camera, std::vector<DrawItem>& items);
    void SetupLights(Camera* camera);
    void DrawItems(Camera* camera, std::vector<DrawItem>& items);
    void ApplyMaterial(Shader* shader, Material* material);
    void ApplyFrameUniforms(Shader* shader, Camera* camera);
    void ApplyState(const ShaderSource& s);
    GpuMesh* Upload(Mesh* mesh);
    void FullScreenTriangle();
    void PruneMeshes();
    void RestoreDefaultState();
    Material* DefaultMaterial(const char* shaderName);
    void UpdateCursorImage();

    struct TerrainMesh {
        Ref<Mesh> mesh;
        Ref<TerrainData> data;
        uint64_t version = 0;
    };

    Engine& engine_;
    bool headless_ = true;
    std::map<std::string, Ref<Shader>, std::less<>> shaders_;
    std::unordered_map<int, std::unique_ptr<GpuMesh>> meshes_;
    std::vector<std::unique_ptr<Temporary>> temporaries_;
    std::vector<QueuedMesh> queued_;
    std::map<std::string, Ref<Material>, std::less<>> defaultMaterials_;
    std::set<const TypeInfo*> notEffects_;
    std::set<int> visibleThisFrame_;
    std::unordered_map<int, TerrainMesh> terrainMeshes_;
    uint64_t cursorVersion_ = 0;
    void* cursor_ = nullptr;
    Ref<RenderTexture> active_;
    Ref<RenderTexture> effectDest_;
    Ref<Camera> current_;
    Rect currentViewport_;
    unsigned emptyVao_ = 0;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    int frame_ = 0;
    // Lights of the camera being drawn, packed for the shaders.
    int lightCount_ = 0;
    float lightPos_[32] = {};
    float lightDir_[32] = {};
    float lightColor_[32] = {};
};
