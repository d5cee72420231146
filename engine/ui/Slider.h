#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between `minValue` and `maxValue` set by pressing or dragging along
// the control. `fillRect` stretches from the start to the value and
// `handleRect` sits at it; listeners get the new value.
class Slider : public Selectable {
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    std::vector<PersistentCall> onValueChanged;

    float value() const;
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    void AddValueChangedListener(std::function<void(float)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllValueChangedListeners() { listeners_.clear(); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Slider>& type);

  private:
    float Clamp(float v) const;
    void SetFromPointer(const Vector2& screenPoint);
    void UpdateVisuals();
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> listeners_;
};
