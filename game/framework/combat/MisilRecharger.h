#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Gives the player's bazookas one more missile.
class MisilRecharger : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
