#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Reloads every weapon of the player's character.
class AmmunitionBox : public ::GenericReinforcementBox {
  public:
    void BoxAction() override;
};
