#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the player's machine guns.
class WeaponRecharger_MachineGun : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
