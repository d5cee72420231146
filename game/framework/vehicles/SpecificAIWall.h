#pragma once

#include "engine/core/Behaviour.h"

// Marker wall for the driver.
class SpecificAIWall : public ::Behaviour {
  public:
};
