#pragma once

#include "engine/core/Behaviour.h"

namespace combat {

// Switches off shadow receiving below it at creation.
class DisableReceiveShadowsForAllInside : public ::Behaviour {
  public:
};

}  // namespace combat
