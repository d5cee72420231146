#pragma once

#include "engine/core/Behaviour.h"

// Blinking light.
class LightBlinking : public ::Behaviour {
  public:
    bool inverse = false;
    float blinkCounter = 0.0f;
};
