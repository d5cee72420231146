#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class VehicleMainCharacterPosition;

// The seat and exit markers of a drivable body.
class VehicleMainCharacterPositionHandler : public ::Behaviour {
  public:
    std::vector<Ref<::VehicleMainCharacterPosition>> VehicleMainCharacterPositionList;

    // Adds the marker and keeps the list in `index` order.
    void AddVehicleMainCharacterPosition(::VehicleMainCharacterPosition* marker);
    // The first free marker in `index` order, else a spot to the handler's right.
    Vector3 GetAvailablePosition() const;
};
