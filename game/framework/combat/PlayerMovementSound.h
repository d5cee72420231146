#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Plays its object's sound quietly whenever the object moves along the ground.
class PlayerMovementSound : public ::Behaviour {
  public:
    // The last position, kept at height 0.
    Vector3 previousPosition;

    // Moves of this much or less in a frame are standing still.
    static constexpr float kMinimalStep = 0.1f;
    static constexpr float kVolume = 0.01f;

    void Update() override;
};
