#pragma once

#include "engine/core/Behaviour.h"

// Hurts traffic vehicles on contact.
class GenericTrafficVehicleKiller : public ::Behaviour {
  public:
    float damage = 100.0f;
};
