#pragma once

#include "engine/core/Behaviour.h"

// The framework's alpha fader.
class Fadeable : public ::Behaviour {
  public:
    float fading = 1.0f;
    float speed = 2.0f;
    bool manual = false;
    float childDifferential = 0.0f;
};
