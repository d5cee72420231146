#pragma once

#include "engine/core/Behaviour.h"

// On-screen pedal or button fed by pointer down and up.
class VCXUIController : public ::Behaviour {
  public:
    float input = 0.0f;
    float sensitivity = 3.0f;
    bool pressing = false;
};
