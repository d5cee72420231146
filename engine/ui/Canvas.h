#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of canvas elements. Screen-space canvases cover the whole
// screen (their world space is screen pixels divided by `scaleFactor`, origin
// bottom left); world-space canvases are placed by their Transform and
// projected through the render module's camera. Canvases draw in ascending
// `sortingOrder`; a nested canvas with `overrideSorting` draws as its own layer.
class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;
    bool pixelPerfect = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas* rootCanvas() const;
    // Layer this canvas draws in: its own sorting order when root or overriding.
    int renderOrder() const;
    // Runs the layout of every canvas now instead of at the interface pass.
    static void ForceUpdateCanvases();

    static void Reflect(TypeBuilder<Canvas>& type);
};
