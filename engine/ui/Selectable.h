#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

class Graphic;

// State colours of a selectable's target graphic.
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Base of the canvas controls: tracks the pointer over it and pressed on it,
// and tints `targetGraphic` with the colour of its state. A control that is
// not interactable (itself or through a canvas group) ignores the pointer.
class Selectable : public Behaviour {
  public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Selectable>& type);

  protected:
    void ApplyTransition(bool instant);

  private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};
