/*
 * Keeps a value between two limits and shows it through the anchors of an optional fill and
 * handle. Pointer input becomes a fraction of the area, SetNormalizedValue maps that to the value
 * range, and SetValue clamps, stores, redraws and notifies. UpdateVisuals goes the other way, from
 * value to fraction to anchors, and runs again in each LateUpdate so that edits to the limits or
 * direction show.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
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

float Slider::Clamp(float v) const {
    // Sorted because minValue may be the larger one, which makes the value fall as the fraction
    // grows.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN or infinity becomes the lower limit.
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return Clamp(value_);
}

void Slider::SetValue(float v, bool notify) {
    float next = Clamp(v);
    // Setting the same value again calls no listener, so a listener that writes the value back
    // does not loop.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (!notify) return;
    InvokeAll(onValueChanged, value_, "Slider '" + name() + "'");
    // A copy, so that listeners may change the list while it is being walked.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l(value_);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to measure in, so the fraction is taken as 0.
    if (minValue == maxValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(minValue, maxValue, n));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

// At a fraction of 0.25 the fill covers 0 to 0.25 of its parent, or 0.75 to 1 when reversed, so it
// grows from the side where the value starts.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Horizontal(direction) ? 0 : 1;
    bool rev = Reversed(direction);
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        if (rev)
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // Both anchors sit at one point on this axis, so the handle keeps its own length and moves
        // with the value. On the other axis it stretches across its parent.
        lo[axis] = hi[axis] = rev ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(const Vector2& p) {
    // Measured along the area the handle (or the fill) moves in, else the slider itself.
    const RectTransform* area = nullptr;
    // The handle's parent is tried first and the fill's parent next.
    for (RectTransform* r : {handleRect.get(), fillRect.get()})
        if (!area && r && r->transform()->parent())
            area = r->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 at = area->NormalizedPoint(p);
    // A drag can leave the area, so the fraction is limited before it is turned round for reversed
    // directions.
    float n = Mathf::Clamp01(Horizontal(direction) ? at.x : at.y);
    SetNormalizedValue(Reversed(direction) ? 1.0f - n : n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The base records the press and updates the tint before the value moves.
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Slider::Reflect(TypeBuilder<Slider>& type) {
    FIELDS(fillRect, handleRect, direction, minValue, maxValue, wholeNumbers);
    // The stored member is registered directly; value() clamps it when read.
    type.Field("value", &Slider::value_);
    FIELDS(onValueChanged);
}

REGISTER_ENUM(SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
REGISTER_COMPONENT(Slider, Selectable) {
    Slider::Reflect(type);
}
