#pragma once

#include "engine/core/Behaviour.h"

// Switches a group of spawners or enemies by the enemy selections.
class wave : public ::Behaviour {
  public:
    bool robot = false;
    bool alien = false;

    void Awake() override;
    // Whether a group with these flags fights under the stored enemy selections.
    static bool Selected(bool robot, bool alien);
};
