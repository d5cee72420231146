#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;

// The player's lean collider that passes characters' shots to the player.
class LeanColliderDamage : public Behaviour {
  public:
    Ref<FPSPlayer> FPSPlayerComponent;

    void Start() override;
    // A shot of a character: the player takes it with no attacker, not as a melee attack.
    void ApplyDamage(float damage);
};
