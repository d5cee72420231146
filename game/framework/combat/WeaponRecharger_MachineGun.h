#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the machine guns.
class WeaponRecharger_MachineGun : public ::GenericReinforcementBox {
  public:
};
