#pragma once

#include "game/framework/foundation/GenericScaryZone.h"

namespace traffic {

// Scary zone of the traffic module.
class ScaryZone : public ::GenericScaryZone {
  public:
};

}  // namespace traffic
