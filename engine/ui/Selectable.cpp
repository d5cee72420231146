/*
 * Derives one state from the interactable flag, the canvas groups and the pointer flags, and fades
 * the target graphic to the colour of that state. Pointer events set the flags and call
 * ApplyTransition, which acts when the state differs from the one last shown. LateUpdate calls it
 * too, which picks up changes that raise no event here, such as a canvas group being switched off.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(gameObject());
}

// The order sets the priority: Disabled wins over the pointer, and Pressed needs the pointer
// inside as well. Dragging off a held control shows Normal, and coming back shows Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    // A graphic that is already assigned is kept; otherwise one on the same object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    // Forgets the pointer so that a control enabled again does not start out highlighted or
    // pressed.
    pointerInside_ = pointerDown_ = false;
    if (transition == Transition::ColorTint && targetGraphic)
        targetGraphic->CrossFadeColor(Color::white, 0, true, true);
    // Makes the next ApplyTransition set its colour even if the state is the same as before, since
    // the tint was just put back to white.
    shownOnce_ = false;
}

void Selectable::LateUpdate() {
    ApplyTransition(false);
}

void Selectable::ApplyTransition(bool instant) {
    SelectionState state = currentSelectionState();
    // Keeps the per-frame call from restarting a fade that is under way. New values in `colors`
    // therefore show at the next change of state.
    if (shownOnce_ && state == shown_) return;
    shown_ = state;
    shownOnce_ = true;
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = state == SelectionState::Disabled      ? colors.disabledColor
              : state == SelectionState::Pressed     ? colors.pressedColor
              : state == SelectionState::Highlighted ? colors.highlightedColor
                                                     : colors.normalColor;
    // The multiplier scales alpha along with the colour channels.
    c = Color(c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
              c.a * colors.colorMultiplier);
    targetGraphic->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    // Other buttons do not affect the pressed state; the matching check in OnPointerUp keeps them
    // from ending a left press.
    if (e.button != PointerButton::Left) return;
    pointerDown_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    ApplyTransition(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition(false);
}

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable_);
    FIELDS(transition, colors, targetGraphic);
}

REGISTER_STRUCT(ColorBlock) {
    FIELDS(normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier, fadeDuration);
}
REGISTER_ENUM(Selectable::Transition, "None", "ColorTint");
REGISTER_COMPONENT(Selectable, Behaviour) {
    Selectable::Reflect(type);
    METHODS(SetInteractable);
}
