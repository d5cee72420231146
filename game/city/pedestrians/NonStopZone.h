#pragma once

#include "game/framework/foundation/GenericNonStopZone.h"

namespace pedestrians {

// Non-stop zone of the pedestrian module.
class NonStopZone : public ::GenericNonStopZone {
  public:
};

}  // namespace pedestrians
