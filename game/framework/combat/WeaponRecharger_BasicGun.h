#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the basic guns.
class WeaponRecharger_BasicGun : public ::GenericReinforcementBox {
  public:
};
