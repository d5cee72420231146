#pragma once

#include "engine/core/Behaviour.h"

// Trigger volume that caps the AI car's speed.
class VCXAIBrakeZone : public ::Behaviour {
  public:
    float targetSpeed = 50.0f;
};
