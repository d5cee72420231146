/*
 * Runs the renderer's part of a frame. AfterLateUpdate steps particles, detail levels and
 * renderers; Render then draws the enabled cameras in order and tells the renderers whether they
 * were seen. A camera without effects draws straight into its target, while one with effects draws
 * into a temporary texture that is handed from effect to effect and then presented. The cameras
 * share one set of visible renderers, which is complete only after the last of them. While an
 * effect runs, effectDest_ catches blits that name no destination.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/scene/ContentReader.h"
#include "engine/services/Screen.h"

namespace {

constexpr const char* kCopyShader = "Hidden/BlitCopy";
// Effects draw into colour-only targets; the scene under them needs depth.
constexpr int kSceneDepthBits = 24;

std::unique_ptr<RenderBackend> MakeBackend() {
    if (Platform::isHeadless()) return std::make_unique<NullRenderBackend>();
    return std::make_unique<GLRenderBackend>();
}

// The camera's rectangle in the pixels of what it draws into: window points
// may differ from drawable pixels on high-density displays.
Rect TargetViewport(const Camera& camera) {
    Rect pr = camera.pixelRect();
    // A texture's rectangle is already in its own pixels. For a window 800 points wide with 1600
    // drawable pixels, sx is 2 and x = 100 becomes 200; the max keeps a zero-sized screen from
    // dividing by zero.
    if (camera.targetTexture) return pr;
    float sx = static_cast<float>(Platform::drawableWidth()) / std::max(Screen::width(), 1);
    float sy = static_cast<float>(Platform::drawableHeight()) / std::max(Screen::height(), 1);
    return Rect(pr.x * sx, pr.y * sy, pr.width * sx, pr.height * sy);
}

}  // namespace

// Both settings go back to their defaults, so a new pipeline doesn't inherit values. Members are
// destroyed in reverse order, which leaves the back end alive until the pool, the builder and the
// shaders are gone.
RenderPipeline::RenderPipeline(Engine& engine)
    : backend_(MakeBackend()),
      shaders_(engine.world()),
      builder_(engine.world()),
      temporaries_(engine.world()) {
    RenderSettings::Reset();
    QualitySettings::Reset();
}

RenderPipeline::~RenderPipeline() = default;

RenderPipeline* RenderPipeline::instance() {
    Engine* e = Engine::current();
    return e ? e->GetModule<RenderPipeline>() : nullptr;
}

void RenderPipeline::SceneLoaded(const Scene& scene) {
    ContentReader reader(scene.path.empty() ? scene.name : scene.path);
    ApplySceneRenderSettings(scene.settings("render"), reader);
    builder_.staticBatches().Build();
}

// ---- targets ----

Camera* RenderPipeline::currentCamera() const {
    return current_.get();
}

RenderTexture* RenderPipeline::activeTarget() const {
    return active_.get();
}

void RenderPipeline::SetActiveTarget(RenderTexture* texture) {
    active_ = texture;
}

// ---- the frame ----

void RenderPipeline::AfterLateUpdate() {
    StepSimulation();
}

// Runs headless too, so effects and detail levels behave the same without a window.
void RenderPipeline::StepSimulation() {
    // Detail levels are chosen before the renderers prepare, so PrepareFrame runs on this frame's
    // choice.
    ParticleSystem::SimulateAll(Time::deltaTime());
    LODGroup::SelectAll();
    for (Renderer* r : Renderer::allRenderers())
        if (r->isActiveAndEnabled()) r->PrepareFrame();
}

void RenderPipeline::Render() {
    backend_->BeginFrame();
    visibleThisFrame_.clear();
    std::vector<Camera*> order = DrawListBuilder::CamerasInDrawOrder();
    if (order.empty()) backend_->ClearScreen();
    // A camera's effects may switch off or destroy a later camera.
    std::vector<Ref<Camera>> cameras(order.begin(), order.end());
    for (auto& c : cameras)
        if (c && c->isActiveAndEnabled()) RenderCamera(c.get());
    // Waits for the last camera, so being seen by one is enough. With no camera, nothing counts as
    // visible.
    SendVisibility();
    builder_.ClearQueue();
    temporaries_.EndFrame();
    backend_->EndFrame();
}

void RenderPipeline::SendVisibility() {
    for (Renderer* r : Renderer::allRenderers())
        r->SetVisible(visibleThisFrame_.count(r->GetInstanceID()) > 0);
}

void RenderPipeline::RenderCamera(Camera* camera) {
    if (!camera) return;
    // Drawing can nest, for instance when an effect renders another camera, so the outer camera is
    // put back at the end. The Ref reads null if that camera was destroyed meanwhile.
    Ref<Camera> previous = current_;
    current_ = camera;
    ViewTarget target{camera->targetTexture.get(), TargetViewport(*camera)};
    std::vector<Ref<Behaviour>> effects = ImageEffects(*camera);
    if (effects.empty()) {
        DrawView(*camera, target);
        if (target.texture) target.texture->MarkWritten();
    } else {
        RunImageEffects(*camera, effects, target);
    }
    current_ = previous;
}

void RenderPipeline::DrawView(Camera& camera, const ViewTarget& target) {
    DrawList list = builder_.Build(camera);
    // Added to the set, not assigned, so cameras add up. Ids from a camera drawn outside Render
    // are cleared when the next Render starts.
    visibleThisFrame_.insert(list.visibleRenderers.begin(), list.visibleRenderers.end());
    backend_->DrawView(list, target);
}

// The camera object's other enabled behaviours; those whose OnRenderImage
// turns out not to write its destination are left out from then on.
std::vector<Ref<Behaviour>> RenderPipeline::ImageEffects(Camera& camera) const {
    // Held as Refs because one effect may destroy another before its turn. They run in the order
    // of the object's components.
    std::vector<Ref<Behaviour>> effects;
    for (Component* c : camera.gameObject()->components()) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && b != &camera && b->isActiveAndEnabled() && !notEffects_.count(&b->type()))
            effects.emplace_back(b);
    }
    return effects;
}

// The scene goes into a temporary target, each effect reads the previous
// result and writes a fresh one, and the last result is copied to the camera's
// viewport.
void RenderPipeline::RunImageEffects(Camera& camera, const std::vector<Ref<Behaviour>>& effects,
                                     const ViewTarget& target) {
    Rect pr = camera.pixelRect();
    // At least one pixel each way, so a tiny viewport still gets a usable texture.
    int w = std::max(static_cast<int>(pr.width), 1), h = std::max(static_cast<int>(pr.height), 1);
    RenderTexture* src = temporaries_.Get(w, h, kSceneDepthBits);
    DrawView(camera, {src, Rect(0, 0, static_cast<float>(w), static_cast<float>(h))});
    src->MarkWritten();
    for (const Ref<Behaviour>& effect : effects) {
        if (!effect) continue;
        // Taken before the call, since the effect may destroy itself in OnRenderImage.
        const TypeInfo* type = &effect->type();
        RenderTexture* dst = temporaries_.Get(w, h, 0);
        // A changed count is the sign that the effect wrote its result. Blit raises it without a
        // device too, so headless runs find the same effects.
        uint64_t before = dst->writeCount();
        effectDest_ = dst;
        effect->OnRenderImage(src, dst);
        effectDest_ = nullptr;
        // Nothing was written: the type is skipped from the next frame on for every camera, and
        // src stays as it is, so the next effect reads the last good picture.
        if (dst->writeCount() == before) {
            notEffects_.insert(type);
            temporaries_.Release(dst);
            continue;
        }
        // The old source can go only now that the effect has finished reading it. The chain itself
        // thus holds two temporaries at a time, however many effects there are.
        temporaries_.Release(src);
        src = dst;
    }
    if (Shader* copy = shaders_.Find(kCopyShader)) backend_->Present(*src, target, *copy);
    if (target.texture) target.texture->MarkWritten();
    temporaries_.Release(src);
}

void RenderPipeline::Blit(Texture* source, RenderTexture* dest, Material* material) {
    if (!source) return;
    // A null destination means the window, except inside an effect, where it means that effect's
    // output.
    if (!dest && effectDest_) dest = effectDest_.get();
    if (dest && static_cast<Texture*>(dest) == source) {
        // Sampling the target being drawn is undefined in GL: go through a copy.
        RenderTexture* tmp = temporaries_.Get(dest->width(), dest->height(), 0);
        // Plain copy first, then the material is applied on the way back. The first blit marks
        // only tmp, so dest counts as written once.
        Blit(source, tmp, nullptr);
        Blit(tmp, dest, material);
        temporaries_.Release(tmp);
        return;
    }
    // Marked before the shader is looked up, so the count rises even when nothing can be drawn.
    if (dest) dest->MarkWritten();
    Shader* shader = material && material->shader() ? material->shader() : shaders_.Find(kCopyShader);
    if (shader) backend_->Blit(*source, dest, *shader, material);
}

REGISTER_ENGINE_MODULE(RenderPipeline, 500);
