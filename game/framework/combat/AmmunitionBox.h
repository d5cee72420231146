#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads every weapon.
class AmmunitionBox : public ::GenericReinforcementBox {
  public:
};
