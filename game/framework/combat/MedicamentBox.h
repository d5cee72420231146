#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// First aid: restores life to the player's character, up to the cap.
class MedicamentBox : public ::GenericReinforcementBox {
  public:
    float lifeToRestore = 100.0f;

    void BoxAction() override;
};
