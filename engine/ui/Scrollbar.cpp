/*
 * Keeps a scroll position between 0 and 1 and shows it by moving the handle's anchors within its
 * parent. A press or drag goes through SetFromPointer, which turns the screen point into a
 * position, and then through SetValue, which clamps it, redraws and tells the listeners.
 * UpdateVisuals also runs on enable and in each LateUpdate, so changes to the public fields show
 * without a call to a setter.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

float Scrollbar::Clamp(float v) const {
    v = std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f;
    // Snaps to evenly spaced stops, both ends included: with 5 steps, 0.3 becomes round(1.2) / 4 =
    // 0.25. Requiring more than one step avoids a division by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

// Clamped again on reading, since numberOfSteps can change after the value was stored.
float Scrollbar::value() const {
    return Clamp(value_);
}

void Scrollbar::SetValue(float v, bool notify) {
    float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (!notify) return;
    InvokeAll(onValueChanged, value_, "Scrollbar '" + name() + "'");
    // Iterates over a copy so that a listener may add or remove listeners during the call.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = std::isfinite(s) ? Mathf::Clamp01(s) : 0.2f;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int axis = Horizontal(direction) ? 0 : 1;
    float v = Reversed(direction) ? 1.0f - value() : value();
    // The handle can travel over what its size leaves free: value 0.5 with size 0.2 starts at 0.4
    // and ends at 0.6. On the other axis it fills its parent.
    float start = v * (1.0f - size_);
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    lo[axis] = start;
    hi[axis] = start + size_;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::SetFromPointer(const Vector2& p) {
    const RectTransform* area = nullptr;
    if (handleRect && handleRect->transform()->parent())
        area = handleRect->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 at = area->NormalizedPoint(p);
    float n = Horizontal(direction) ? at.x : at.y;
    // The handle's centre follows the pointer.
    float free = 1.0f - size_;
    // With size 0.2, a pointer at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5. A handle as long as the track
    // has no room to move, so the division is skipped. Results outside 0..1 are clamped by
    // SetValue.
    float v = free > 0.0f ? (n - size_ * 0.5f) / free : 0.0f;
    SetValue(Reversed(direction) ? 1.0f - v : v);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& type) {
    FIELDS(handleRect, direction, numberOfSteps);
    // Registered by member pointer, so access through these fields does not pass through SetValue
    // or SetSize.
    type.Field("value", &Scrollbar::value_).Field("size", &Scrollbar::size_);
    FIELDS(onValueChanged);
}

REGISTER_COMPONENT(Scrollbar, Selectable) {
    Scrollbar::Reflect(type);
}
