#pragma once

#include "engine/core/Behaviour.h"

// The enemy's attack trigger.
class EnemyKillerElement : public ::Behaviour {
  public:
    bool show = false;
    float damageWhenAttack = 10.0f;
    bool allowAIKilling = true;
};
