#pragma once

#include "game/framework/foundation/GenericNonStopZone.h"

namespace traffic {

// Non-stop zone of the traffic module.
class NonStopZone : public ::GenericNonStopZone {
  public:
};

}  // namespace traffic
