#pragma once

#include "engine/core/Behaviour.h"

// Animates the water material.
class BasicWater : public ::Behaviour {
  public:
};
