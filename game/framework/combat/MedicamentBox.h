#pragma once

#include "game/framework/combat/GenericReinforcementBox.h"

// Restores life.
class MedicamentBox : public ::GenericReinforcementBox {
  public:
    float lifeToRestore = 100.0f;
};
