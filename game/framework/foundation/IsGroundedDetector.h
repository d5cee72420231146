#pragma once

#include "engine/core/Behaviour.h"

// Tracks ground contact.
class IsGroundedDetector : public ::Behaviour {
  public:
    bool IsOnGrounded = true;
};
