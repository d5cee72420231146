/*
 * Declares the scrollbar control, which adds a value, a handle size and change listeners to the
 * pointer and tint handling of Selectable. Overrides of inherited methods that do work in the base
 * call it first, and the direction type is shared with Slider.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

class RectTransform;

// A scroll position 0..1 with a handle `size` (fraction of the track) that
// the player drags; listeners get the new value.
class Scrollbar : public Selectable {
  public:
    // Its anchors are overwritten to show the value; its parent's rectangle serves as the track.
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: continuous
    std::vector<PersistentCall> onValueChanged;

    float value() const;
    // With `notify` false the value and handle change but neither kind of listener is called.
    void SetValue(float v, bool notify = true);
    float size() const { return size_; }
    void SetSize(float s);
    void AddValueChangedListener(std::function<void(float)> listener) {
        listeners_.push_back(std::move(listener));
    }
    // Clears listeners added from code; the onValueChanged list stays.
    void RemoveAllValueChangedListeners() { listeners_.clear(); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Scrollbar>& type);

  private:
    float Clamp(float v) const;
    void SetFromPointer(const Vector2& screenPoint);
    void UpdateVisuals();
    // As stored; value() applies the clamp and the steps.
    float value_ = 0.0f;
    float size_ = 0.2f;
    std::vector<std::function<void(float)>> listeners_;
};
