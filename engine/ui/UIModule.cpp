/*
 * Runs the UI once per frame: it lays out the canvases, routes pointer input, and paints
 * everything through one ImGui context. LayoutCanvases flattens the canvas trees into items_, a
 * list in back-to-front order that painting, raycasts, fades and font preparation all read. GUI
 * fixes the order of the steps, and input is handled against a fresh layout before anything is
 * drawn. Canvases and screen elements register themselves as weak references, so dead entries are
 * pruned or skipped. Without a renderer the frame is still built, which lets vertex counts be read
 * in headless runs.
 */
#include "engine/ui/UIModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/ui/AdvertPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GUIPass.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/GUITexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UIRenderer.h"
#include "imgui.h"

namespace {

// A function-local static, so one projector serves every UIModule and stays set after an engine is
// gone.
UIModule::WorldProjector& Projector() {
    static UIModule::WorldProjector projector;
    return projector;
}

template <class T>
void Prune(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

// Keeps each item at its first position when it is added again, because list order settles ties in
// drawing.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == item; }),
        list.end());
}

}  // namespace

// The fonts are built before the context, which is created on their shared atlas. Clearing the two
// file names stops ImGui from writing its settings and log files. renderer_ stays null in headless
// mode, so each use of it is guarded.
UIModule::UIModule(Engine& engine) : engine_(engine), adverts_(std::make_unique<AdvertPanel>()) {
    FontLibrary::Get().Rebuild();
    context_ = ImGui::CreateContext(FontLibrary::Get().atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    fontGeneration_ = FontLibrary::Get().generation();
    if (!engine.options().headless) renderer_ = UIRenderer::Create();
}

// The renderer goes first, while the ImGui context it was used with is still alive and current.
UIModule::~UIModule() {
    ImGui::SetCurrentContext(context_);
    renderer_.reset();
    ImGui::DestroyContext(context_);
}

UIModule* UIModule::instance() {
    Engine* e = Engine::current();
    return e ? e->GetModule<UIModule>() : nullptr;
}

void UIModule::SetWorldProjector(WorldProjector projector) {
    Projector() = std::move(projector);
}

// Walks up to the root and lets each Canvas found replace the last, so the outermost one decides.
// In world space the installed projector is tried first, then the canvas camera or the main one.
// In the other modes world x and y already are screen pixels, because LayoutCanvases places the
// root that way.
Vector2 UIModule::WorldToScreen(const Component* element, const Vector3& world) {
    const Canvas* canvas = nullptr;
    for (Transform* t = element ? element->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
    if (canvas && canvas->renderMode == RenderMode::WorldSpace) {
        Vector2 s;
        if (Projector() && Projector()(canvas->worldCamera.get(), world, s)) return s;
        const Camera* cam = canvas->worldCamera ? canvas->worldCamera.get() : Camera::main();
        if (cam) {
            Vector3 p = cam->WorldToScreenPoint(world);
            return Vector2(p.x, p.y);
        }
    }
    return Vector2(world.x, world.y);
}

void UIModule::AddCanvas(Canvas* canvas) {
    AddOnce(canvases_, canvas);
}
void UIModule::RemoveCanvas(Canvas* canvas) {
    RemoveItem(canvases_, canvas);
}
void UIModule::AddScreenElement(GUIText* text) {
    AddOnce(screenTexts_, text);
}
void UIModule::RemoveScreenElement(GUIText* text) {
    RemoveItem(screenTexts_, text);
}
void UIModule::AddScreenElement(GUITexture* texture) {
    AddOnce(screenTextures_, texture);
}
void UIModule::RemoveScreenElement(GUITexture* texture) {
    RemoveItem(screenTextures_, texture);
}

// Root canvases and nested ones with overrideSorting each form a layer. The stable sort keeps
// registration order between canvases of equal order.
std::vector<UIModule::Layer> UIModule::SortedLayers() const {
    std::vector<Layer> layers;
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        layers.push_back({c, c->renderOrder(), i});
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return layers;
}

// A parent is laid out before its children because their rectangles derive from its own. A child
// without a RectTransform hands an empty rectangle down to its branch.
void UIModule::LayoutBranch(Transform* t, const Rect& parentRect) {
    for (Transform* child : t->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        Rect rect;
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) {
            rt->Layout(parentRect);
            rect = rt->rect();
        }
        LayoutBranch(child, rect);
    }
}

// Adds an object's own graphics before those of its children, so children are drawn on top. alpha
// and blocks are passed by value, so a group affects its own branch but not its siblings.
void UIModule::CollectBranch(Transform* t, float alpha, bool blocks, std::vector<DrawItem>& out) const {
    GameObject* go = t->gameObject();
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        // Group alphas multiply: 0.5 inside 0.5 gives 0.25, while a group that ignores its parents
        // starts again at its own 0.5.
        alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    for (Component* c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->isActiveAndEnabled())
            out.push_back({Ref<Graphic>(g), alpha, blocks});
    for (Transform* child : t->children()) {
        GameObject* cg = child->gameObject();
        if (!cg->activeInHierarchy()) continue;
        if (auto* nested = cg->GetComponent<Canvas>();
            nested && (!nested->enabled() || nested->overrideSorting))
            continue;  // hidden, or drawn as a layer of its own
        CollectBranch(child, alpha, blocks, out);
    }
}

// Safe to call repeatedly within a frame, since items_ is rebuilt from nothing each time. Pruning
// first is what allows the loop to use each canvas without a null check.
void UIModule::LayoutCanvases() {
    Prune(canvases_);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt) rt = c->gameObject()->AddComponent<RectTransform>();
        if (c->renderMode != RenderMode::WorldSpace) {
            float scale = c->scaleFactor > 0.0f ? c->scaleFactor : 1.0f;
            // The root is sized in canvas units and scaled back up: a 1280 pixel wide screen at
            // scale 2 is laid out as 640 units.
            rt->LayoutAsCanvasRoot(Vector2(w / scale, h / scale), Vector3(w * 0.5f, h * 0.5f, 0.0f), scale);
        }
        LayoutBranch(c->transform(), rt->rect());
    }
    items_.clear();
    for (const Layer& layer : SortedLayers()) {
        GameObject* go = layer.canvas->gameObject();
        Transform* parent = go->transform()->parent();
        // CollectBranch applies the groups on the canvas object itself, so only those from the
        // parent upwards are gathered here; starting at the canvas would count its own twice.
        float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
        bool blocks = parent ? CanvasGroup::EffectiveBlocksRaycasts(parent->gameObject()) : true;
        CollectBranch(go->transform(), alpha, blocks, items_);
    }
}

// Goes through items_ backwards, so the topmost graphic comes first. References and active state
// are tested again because a handler may have destroyed or hidden a graphic since the last layout.
std::vector<GameObject*> UIModule::RaycastAll(const Vector2& p) const {
    std::vector<GameObject*> hits;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        if (!g || !it->blocksRaycasts || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsScreenPoint(p)) hits.push_back(g->gameObject());
    }
    return hits;
}

GameObject* UIModule::Raycast(const Vector2& p) const {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

// Collects the characters of all visible canvas texts and the screen texts before the frame
// begins, since ImGui expects the atlas to stay unchanged between NewFrame and Render. The font
// texture is reloaded only when the generation has moved on.
void UIModule::PrepareFonts() {
    FontLibrary& fonts = FontLibrary::Get();
    for (const DrawItem& item : items_)
        if (auto* t = dynamic_cast<Text*>(item.graphic.get())) fonts.Require(t->text);
    for (auto& t : screenTexts_)
        if (t) fonts.Require(t->text);
    fonts.Rebuild();
    if (fonts.generation() != fontGeneration_) {
        fontGeneration_ = fonts.generation();
        if (renderer_) renderer_->ReloadFonts();
    }
}

void UIModule::BeginImGuiFrame() {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    float dt = Time::unscaledDeltaTime();
    // ImGui needs a positive time step, so a frame with no elapsed time counts as 1/60 second.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    if (renderer_) renderer_->NewFrame();
    ImGui::NewFrame();
}

void UIModule::PaintScreenElements(UIPainter& painter) {
    Prune(screenTexts_);
    Prune(screenTextures_);
    struct Entry {
        float z;
        GUITexture* texture;
        GUIText* text;
    };
    std::vector<Entry> entries;
    for (auto& t : screenTextures_)
        if (t->isActiveAndEnabled()) entries.push_back({t->transform()->position().z, t.get(), nullptr});
    for (auto& t : screenTexts_)
        if (t->isActiveAndEnabled()) entries.push_back({t->transform()->position().z, nullptr, t.get()});
    // A larger z is drawn later and so on top. Textures were added first and the sort is stable,
    // so at equal z a text lies over a texture.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.z < b.z; });
    for (const Entry& e : entries) {
        if (e.texture)
            e.texture->Paint(painter);
        else
            e.text->Paint(painter);
    }
}

void UIModule::PaintCanvases(UIPainter& painter) {
    // A fully faded item is not painted, but it stays in items_ and can still be hit by a raycast.
    for (const DrawItem& item : items_)
        if (item.graphic && item.alpha > 0.0f) item.graphic->Paint(painter, Color(1, 1, 1, item.alpha));
}

void UIModule::RunOnGUI(UIPainter& painter, const std::vector<PointerSample>& samples, bool inputBlocked) {
    // The immediate-mode pass follows one pointer: a pressed one, else the mouse.
    PointerSample primary;
    bool found = false;
    // The first pressed pointer ends the search; until one is found, the first mouse sample is
    // held as the fallback. With an idle mouse and a finger down, the finger is used.
    for (const PointerSample& s : samples)
        if (s.down || (!found && s.id == PointerEventData::kMousePointerId)) {
            primary = s;
            found = true;
            if (s.down) break;
        }
    // Clearing the press keeps the immediate-mode controls from reacting beneath an advert, while
    // the pointer position is still passed on.
    if (inputBlocked) primary.down = false;
    float h = static_cast<float>(Screen::height());
    GUIPass::Run(painter, lastPrimary_, primary, h);
    lastPrimary_ = primary;
}

// The pointers are sampled once, and events, the immediate-mode pass and the adverts share that
// result. Screen elements, canvases and immediate-mode controls go into the background list in
// that order, each over the one before; adverts use the foreground list and cover them all.
void UIModule::GUI() {
    float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    LayoutCanvases();
    for (const DrawItem& item : items_)
        if (item.graphic) item.graphic->AdvanceCrossFade(dt, udt);
    std::vector<PointerSample> samples = pointerInput_.Sample();
    adverts_->DeliverPending();
    bool covered = adverts_->showing();
    if (covered) {
        // While an advert covers the screen, presses already under way are called off and no new
        // ones reach the canvases.
        events_.CancelAll();
    } else {
        events_.Process(
            samples, [this](const Vector2& p) { return Raycast(p); }, Time::unscaledTime());
        // Pointer handlers may have moved or hidden elements.
        LayoutCanvases();
    }
    PrepareFonts();
    BeginImGuiFrame();
    UIPainter painter(ImGui::GetBackgroundDrawList(), static_cast<float>(Screen::height()));
    PaintScreenElements(painter);
    PaintCanvases(painter);
    RunOnGUI(painter, samples, covered);
    UIPainter top(ImGui::GetForegroundDrawList(), static_cast<float>(Screen::height()));
    adverts_->Update(udt, samples, top);
    ImGui::Render();
    if (renderer_) renderer_->Render(ImGui::GetDrawData());
}

// Calls off pointer interaction in progress, so that a press does not carry over from the scene
// being unloaded.
void UIModule::SceneUnloading(const Scene& /*scene*/) {
    events_.CancelAll();
}

// ImGui works on a global current context, so this module's own is selected before its list is
// read. Adverts are not in this list.
const ImDrawList* UIModule::canvasDrawList() const {
    ImGui::SetCurrentContext(context_);
    return ImGui::GetBackgroundDrawList();
}

int UIModule::frameVertexCount() const {
    ImGui::SetCurrentContext(context_);
    ImDrawData* d = ImGui::GetDrawData();
    // There is no draw data until a frame has been rendered, which counts as zero vertices.
    return d ? d->TotalVtxCount : 0;
}

bool UIModule::rendering() const {
    return renderer_ != nullptr;
}

REGISTER_ENGINE_MODULE(UIModule, 600);
