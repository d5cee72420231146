#pragma once

#include "engine/core/Behaviour.h"

// Frame-rate text.
class FPSCounter : public ::Behaviour {
  public:
    float timeBetweenUpdates = 0.1f;
    float acumulatedFPS = 0.0f;
    int actualFrames = 0;
    float timeleft = 0.0f;
};
