#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Footstep sound of a moving character.
class PlayerMovementSound : public ::Behaviour {
  public:
    Vector3 previousPosition;
};
