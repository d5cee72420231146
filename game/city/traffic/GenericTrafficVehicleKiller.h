#pragma once

#include "engine/core/Behaviour.h"

// A heavy thrown object's marker: `damage` is set by the throwers; contact itself does nothing.
class GenericTrafficVehicleKiller : public ::Behaviour {
  public:
    float damage = 100.0f;
};
