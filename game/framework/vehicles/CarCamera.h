#pragma once

#include "game/framework/foundation/GenericVehicleCamera.h"

// Follow camera of the framework car.
class CarCamera : public ::GenericVehicleCamera {
  public:
};
