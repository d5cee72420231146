#pragma once

#include "game/framework/foundation/GenericVehicleCamera.h"

// Follow camera of the helicopter and the plane.
class AirVehicleCamera : public ::GenericVehicleCamera {
  public:
};
