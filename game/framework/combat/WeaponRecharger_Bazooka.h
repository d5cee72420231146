#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the player's bazookas.
class WeaponRecharger_Bazooka : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
