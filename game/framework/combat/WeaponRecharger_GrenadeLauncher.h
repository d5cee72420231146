#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the player's grenade launchers.
class WeaponRecharger_GrenadeLauncher : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
