#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Turns about the vertical axis to face the way the reference camera faces, plus a fixed turn.
class SimpleFaceCamera : public ::Behaviour {
  public:
    Vector3 fixedRotation;

    void Update() override;
};
