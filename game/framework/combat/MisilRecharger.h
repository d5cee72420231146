#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Adds a missile to the bazookas.
class MisilRecharger : public ::GenericReinforcementBox {
  public:
};
