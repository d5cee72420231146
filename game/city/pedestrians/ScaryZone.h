#pragma once

#include "game/framework/foundation/GenericScaryZone.h"

namespace pedestrians {

// Scary zone of the pedestrian module.
class ScaryZone : public ::GenericScaryZone {
  public:
    float workingDistance = 0.0f;
};

}  // namespace pedestrians
