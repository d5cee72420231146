#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the rifles.
class WeaponRecharger_Rifle : public ::GenericReinforcementBox {
  public:
};
