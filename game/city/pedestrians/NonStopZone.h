#pragma once

#include "game/framework/foundation/GenericNonStopZone.h"

namespace pedestrians {

// Non-stop zone of the pedestrian module; switched on and off by distance.
class NonStopZone : public ::GenericNonStopZone {
  public:
    void Awake() override;
};

}  // namespace pedestrians
