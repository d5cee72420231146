#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the grenade launchers.
class WeaponRecharger_GrenadeLauncher : public ::GenericReinforcementBox {
  public:
};
