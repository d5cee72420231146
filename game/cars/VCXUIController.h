#pragma once

#include "engine/core/Behaviour.h"

// On-screen pedal or button fed by pointer down and up.
class VCXUIController : public ::Behaviour {
  public:
    float input = 0.0f;
    float sensitivity = 3.0f;
    bool pressing = false;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    // The value of a held (or released) button after `dt` seconds; both button kinds use it.
    static float Ramp(float input, bool pressing, float sensitivity, float dt);

  private:
    void Release();
};
