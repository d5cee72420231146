#pragma once

#include "engine/core/Behaviour.h"

namespace pedestrians {

// Switches off shadow receiving below it at creation.
class DisableReceiveShadowsForAllInside : public ::Behaviour {
  public:
};

}  // namespace pedestrians
