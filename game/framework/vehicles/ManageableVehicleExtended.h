#pragma once

#include "engine/core/Ref.h"
#include "game/framework/vehicles/ManageableVehicle.h"

class GenericTrafficVehicle;

// The manageable vehicle of a traffic vehicle.
class ManageableVehicleExtended : public ::ManageableVehicle {
  public:
    Ref<::GenericTrafficVehicle> actualTrafficVehicle;
};
