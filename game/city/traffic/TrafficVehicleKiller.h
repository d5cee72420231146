#pragma once

#include "engine/core/Behaviour.h"

// Trigger at the edge of the drivable area that parks vehicles far away.
class TrafficVehicleKiller : public ::Behaviour {
  public:
};
