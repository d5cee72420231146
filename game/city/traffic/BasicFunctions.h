#pragma once

#include "engine/core/Behaviour.h"

namespace traffic {

// Static look-ups of the traffic module; never placed.
class BasicFunctions : public ::Behaviour {
  public:
};

}  // namespace traffic
