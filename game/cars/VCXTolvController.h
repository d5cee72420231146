#pragma once

#include "engine/core/Behaviour.h"

// The second kind of on-screen button, fed by a pressed/released event.
class VCXTolvController : public ::Behaviour {
  public:
    float input = 0.0f;
    float sensitivity = 3.0f;
    bool pressing = false;

    void Update() override;
    // The button's pressed/released event.
    void OnPress(bool isPressed);
};
