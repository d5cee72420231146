#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"

class Camera;
class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;
class GUIText;
class GUITexture;
class Transform;
class UIPainter;
class AdvertPanel;
class UIRenderer;
struct ImGuiContext;
struct ImDrawList;

// The interface pass of every frame, run in the GUI phase on unscaled time so
// it works while the game is paused: canvas layout, pointer events, drawing of
// screen elements and canvases, the OnGUI pass and the advert panel, all into
// one ImGui frame. Headless it still builds the draw lists (at the Screen size)
// so layout, clicks and OnGUI logic can be tested; with a window it draws them
// with the OpenGL back end.
class UIModule : public EngineModule {
  public:
    explicit UIModule(Engine& engine);
    ~UIModule() override;

    // The current engine's interface module, or null.
    static UIModule* instance();

    void GUI() override;
    void SceneUnloading(const Scene& scene) override;

    // Lays out every canvas and lists its graphics in drawing order.
    void LayoutCanvases();
    // The topmost raycast target at a screen point (origin bottom left), or null.
    GameObject* Raycast(const Vector2& screenPoint) const;
    // Every raycast target there, topmost first.
    std::vector<GameObject*> RaycastAll(const Vector2& screenPoint) const;
    // Screen point of a world (canvas) point of `element`'s canvas.
    static Vector2 WorldToScreen(const Component* element, const Vector3& world);
    // How world-space canvases reach the screen; by default through the canvas'
    // camera (or the main camera), replaceable for tests.
    using WorldProjector = std::function<bool(const Camera* camera, const Vector3& world, Vector2& screen)>;
    static void SetWorldProjector(WorldProjector projector);

    PointerInput& pointerInput() { return pointerInput_; }
    EventSystem& eventSystem() { return events_; }
    AdvertPanel& adverts() { return *adverts_; }
    ImGuiContext* context() const { return context_; }
    // The draw lists of the last frame (for tests and captures).
    const ImDrawList* canvasDrawList() const;
    int frameVertexCount() const;
    // True when the frame's ImGui output goes to a window.
    bool rendering() const;

    // Registration by the components themselves (on enable and disable).
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddScreenElement(GUIText* text);
    void RemoveScreenElement(GUIText* text);
    void AddScreenElement(GUITexture* texture);
    void RemoveScreenElement(GUITexture* texture);

  private:
    struct DrawItem {
        Ref<Graphic> graphic;  // a handler may destroy it while events run
        float alpha;
        bool blocksRaycasts;
    };
    struct Layer {
        Canvas* canvas;
        int order;
        size_t sequence;
    };
    void LayoutBranch(Transform* t, const Rect& parentRect);
    void CollectBranch(Transform* t, float alpha, bool blocks, std::vector<DrawItem>& out) const;
    std::vector<Layer> SortedLayers() const;
    void PrepareFonts();
    void BeginImGuiFrame();
    void PaintScreenElements(UIPainter& painter);
    void PaintCanvases(UIPainter& painter);
    void RunOnGUI(UIPainter& painter, const std::vector<PointerSample>& samples, bool inputBlocked);

    Engine& engine_;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<UIRenderer> renderer_;
    std::unique_ptr<AdvertPanel> adverts_;
    PointerInput pointerInput_;
    EventSystem events_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GUIText>> screenTexts_;
    std::vector<Ref<GUITexture>> screenTextures_;
    std::vector<DrawItem> items_;
    PointerSample lastPrimary_;
    int fontGeneration_ = -1;
};
