#pragma once

#include "game/framework/foundation/GenericScaryZone.h"

namespace pedestrians {

// Scary zone of the pedestrian module: carries its refuges and is switched on and off by distance.
class ScaryZone : public ::GenericScaryZone {
  public:
    // Its working distance; 0 means the handler's, below 0 keeps the object's own.
    float workingDistance = 0.0f;

    void AwakeExtended() override;
};

}  // namespace pedestrians
