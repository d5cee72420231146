#pragma once

#include "engine/core/Behaviour.h"

// Volume meant to hurt the player over time.
class DamageZone : public Behaviour {
  public:
    float damage = 1.0f;
    float delay = 1.75f;
    float damageTime = 0.0f;
};
