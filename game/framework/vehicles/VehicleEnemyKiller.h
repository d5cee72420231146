#pragma once

#include "engine/core/Behaviour.h"

// Enemy-killing trigger of a vehicle body.
class VehicleEnemyKiller : public ::Behaviour {
  public:
};
