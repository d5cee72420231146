#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the player's shotguns.
class WeaponRecharger_ShotGun : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
