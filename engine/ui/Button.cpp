/*
 * Turns a left click into calls: the scene's onClick entries first, then the listeners added by
 * code.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    InvokeAll(onClick, {}, "Button '" + name() + "'");
    // Iterates a copy, since a listener may add or remove listeners while it runs.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l();
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Reflect(TypeBuilder<Button>& type) {
    FIELDS(onClick);
}

REGISTER_COMPONENT(Button, Selectable) {
    Button::Reflect(type);
    METHODS(Press);
}
