#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// Static helpers of the framework foundation; never placed.
class BasicFunctions : public ::Behaviour {
  public:
};

}  // namespace foundation
