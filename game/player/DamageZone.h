#pragma once

#include "engine/core/Behaviour.h"

class Collider;

// Volume that breaks any breakable prop falling into it. The damage fields are kept for scenes that set
// them; the break always deals enough to break at once.
class DamageZone : public Behaviour {
  public:
    float damage = 1.0f;
    float delay = 1.75f;
    float damageTime = 0.0f;

    void OnTriggerEnter(Collider& other) override;
};
