#pragma once

#include "engine/core/Behaviour.h"

namespace pedestrians {

// Switches off shadow casting below it at creation.
class DisableCastShadowsForAllInside : public ::Behaviour {
  public:
};

}  // namespace pedestrians
