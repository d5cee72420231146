#pragma once

#include "engine/core/Behaviour.h"

class Collider;

// The enemy's attack trigger: what enters it takes the attack damage, scaled by the difficulty.
class EnemyKillerElement : public ::Behaviour {
  public:
    bool show = false;
    float damageWhenAttack = 10.0f;
    bool allowAIKilling = true;

    void Start() override;
    void OnTriggerEnter(::Collider& other) override;

    void SetDamageWhenAttack(float d) { damageWhenAttack = d; }
};
