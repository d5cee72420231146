/*
 * Flips an on/off state on a left click, fades the mark to match at once, and passes real changes
 * on to the persistent calls and then the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (!notify) return;
    InvokeAll(onValueChanged, isOn_, "Toggle '" + name() + "'");
    // Iterates over a copy, so a listener may add or clear listeners while it is being called.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

// Brings the mark into line with the stored state, which may not have been set through SetIsOn.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn_);
    FIELDS(graphic, onValueChanged);
}

REGISTER_COMPONENT(Toggle, Selectable) {
    Toggle::Reflect(type);
}
