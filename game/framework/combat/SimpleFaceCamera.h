#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Turns to the camera heading.
class SimpleFaceCamera : public ::Behaviour {
  public:
    Vector3 fixedRotation;
};
