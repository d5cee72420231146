#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// A fading old-style screen texture, drawn at half its fading and hidden by moving it far away.
class GuiElement : public ::Behaviour {
  public:
    float fading = 1.0f;
    Vector3 basePosition;

    static inline const Vector3 kHiddenPosition = Vector3(999999.0f, 999999.0f, 999999.0f);
    static constexpr float kAlphaPerFading = 0.5f;

    void Start() override;
    void Update() override;

    float Fading() const { return fading; }
    void SetFading(float f) { fading = f; }
    void Show();
    void Hide();
    // Adds f (inc) or takes it away; shown while above 0, hidden at or below it.
    void SetFadingAndHide(float f, bool inc);
    void SetFading(float f, bool inc);
    void IncrementFading(float f);
    void DecrementFading(float f);
};
