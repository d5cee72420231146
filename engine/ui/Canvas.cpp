/*
 * Registers enabled canvases with the UIModule and answers where a canvas stands among nested
 * ones. Enabling and disabling add and remove it, and both do nothing when no module exists. The
 * nesting queries walk the parent transforms afresh on each call, so they follow reparenting.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (auto* m = UIModule::instance()) m->AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* m = UIModule::instance()) m->RemoveCanvas(this);
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Keeps walking after a match, so the outermost canvas wins rather than the nearest.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

// A nested canvas with order 5 under a root with order 2 draws at 2, or at 5 once it overrides
// sorting.
int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

void Canvas::ForceUpdateCanvases() {
    if (auto* m = UIModule::instance()) m->LayoutCanvases();
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    FIELDS(renderMode, sortingOrder, overrideSorting, worldCamera, planeDistance, scaleFactor, pixelPerfect);
}

REGISTER_ENUM(RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
REGISTER_COMPONENT(Canvas, Behaviour) {
    Canvas::Reflect(type);
}
