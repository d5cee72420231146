#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads the shotguns.
class WeaponRecharger_ShotGun : public ::GenericReinforcementBox {
  public:
};
