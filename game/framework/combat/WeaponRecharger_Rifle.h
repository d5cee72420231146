#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the player's rifles.
class WeaponRecharger_Rifle : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
