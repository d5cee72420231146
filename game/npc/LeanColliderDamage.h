#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;

// The player's lean collider that passes characters' shots to the player.
class LeanColliderDamage : public Behaviour {
  public:
    Ref<FPSPlayer> FPSPlayerComponent;

    // minimal until the damage code lands
    void ApplyDamage(float damage);
    // end of the minimal block
};
