#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the player's basic guns.
class WeaponRecharger_BasicGun : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
