#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace showroom {

// Turns its object about its own axes, degrees per second.
class Rotator : public ::Behaviour {
  public:
    Vector3 rotationVector;

    void Update() override;
};

}  // namespace showroom
