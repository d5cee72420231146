#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GenericVehicleController;
class VehicleMainCharacterPositionHandler;

// Seat or exit marker inside a vehicle.
class VehicleMainCharacterPosition : public ::Behaviour {
  public:
    int index = 0;
    bool available = true;
    Ref<::GenericVehicleController> parentGenericVehicleController;
    Ref<::VehicleMainCharacterPositionHandler> parentVehicleMainCharacterPositionHandler;
};
