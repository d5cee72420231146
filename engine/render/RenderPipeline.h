#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/ShaderLibrary.h"

class Behaviour;
class Camera;
class Engine;
class Material;
class RenderTexture;
class Texture;
struct TypeInfo;

// The renderer module. After LateUpdate it steps what moves on its own
// (particles, detail levels, lines and trails); then, once a frame, it builds
// a draw list for every enabled camera by depth, has the back end draw it into
// the window or the camera's target texture, runs the camera's image effects
// and sends the visibility callbacks. Headless the back end is the null one
// and everything else runs the same.
class RenderPipeline : public EngineModule {
  public:
    explicit RenderPipeline(Engine& engine);
    ~RenderPipeline() override;

    static RenderPipeline* instance();

    void AfterLateUpdate() override;
    void Render() override;
    void SceneLoaded(const Scene& scene) override;

    RenderBackend& backend() { return *backend_; }
    DrawListBuilder& drawLists() { return builder_; }
    RenderTexturePool& temporaries() { return temporaries_; }

    ShaderLibrary& shaders() { return shaders_; }

    RenderTexture* activeTarget() const;
    void SetActiveTarget(RenderTexture* texture);
    Camera* currentCamera() const;

    // Draws one camera now (Camera::Render and the frame loop).
    void RenderCamera(Camera* camera);
    void Blit(Texture* source, RenderTexture* dest, Material* material);
    int drawCallsLastFrame() const { return backend_->drawCallsLastFrame(); }

  private:
    void StepSimulation();
    std::vector<Ref<Behaviour>> ImageEffects(Camera& camera) const;
    void DrawView(Camera& camera, const ViewTarget& target);
    void RunImageEffects(Camera& camera, const std::vector<Ref<Behaviour>>& effects,
                         const ViewTarget& target);
    void SendVisibility();

    std::unique_ptr<RenderBackend> backend_;
    ShaderLibrary shaders_;
    DrawListBuilder builder_;
    RenderTexturePool temporaries_;
    // Behaviour types seen not to write their destination in OnRenderImage.
    std::set<const TypeInfo*> notEffects_;
    std::set<int> visibleThisFrame_;
    Ref<RenderTexture> active_;
    Ref<RenderTexture> effectDest_;
    Ref<Camera> current_;
};
