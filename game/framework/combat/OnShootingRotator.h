#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Turns while its character fires.
class OnShootingRotator : public ::Behaviour {
  public:
    Vector3 rotationVector;
};
