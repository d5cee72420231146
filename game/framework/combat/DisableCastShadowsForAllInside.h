#pragma once

#include "engine/core/Behaviour.h"

namespace combat {

// Switches off shadow casting below it at creation.
class DisableCastShadowsForAllInside : public ::Behaviour {
  public:
};

}  // namespace combat
