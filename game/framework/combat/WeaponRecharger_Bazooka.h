#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the bazookas.
class WeaponRecharger_Bazooka : public ::GenericReinforcementBox {
  public:
};
