#pragma once

#include "engine/core/Behaviour.h"

// Marker base of the drivable-vehicle layer.
class GenericManageableVehicle : public ::Behaviour {
  public:
};
