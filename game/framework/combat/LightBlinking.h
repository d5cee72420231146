#pragma once

#include "engine/core/Behaviour.h"

// Blinks its light with a period of half a second (on in the first half, or the second with `inverse`).
class LightBlinking : public ::Behaviour {
  public:
    bool inverse = false;
    float blinkCounter = 0.0f;

    static constexpr float kCounterSpeed = 2.0f;

    void Update() override;
};
