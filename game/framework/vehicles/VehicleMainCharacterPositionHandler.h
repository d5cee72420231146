#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class VehicleMainCharacterPosition;

// The seat and exit markers of a drivable body.
class VehicleMainCharacterPositionHandler : public ::Behaviour {
  public:
    std::vector<Ref<::VehicleMainCharacterPosition>> VehicleMainCharacterPositionList;
};
