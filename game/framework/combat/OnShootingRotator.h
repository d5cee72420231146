#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Turns in its own space while the player wants action, for example a machine gun's barrel.
class OnShootingRotator : public ::Behaviour {
  public:
    // Degrees per frame.
    Vector3 rotationVector;

    void Update() override;
};
