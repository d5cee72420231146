#pragma once

#include "engine/core/Behaviour.h"

// Frames per second on a screen text, averaged over `timeBetweenUpdates`: yellow below 30, blue from 30.
class FPSCounter : public ::Behaviour {
  public:
    float timeBetweenUpdates = 0.1f;
    float acumulatedFPS = 0.0f;
    int actualFrames = 0;
    float timeleft = 0.0f;

    static constexpr float kSmoothFps = 30.0f;

    void Start() override;
    void Update() override;
};
