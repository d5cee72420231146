#pragma once

#include "engine/core/Behaviour.h"

namespace combat {

// Static helpers of the combat kit; never placed.
class BasicFunctions : public ::Behaviour {
  public:
};

}  // namespace combat
