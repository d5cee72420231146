#pragma once

#include "engine/core/Behaviour.h"

// Switches a group of spawners or enemies by the enemy selections.
class wave : public ::Behaviour {
  public:
    bool robot = false;
    bool alien = false;
};
