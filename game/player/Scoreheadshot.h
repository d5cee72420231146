#pragma once

#include "engine/core/Behaviour.h"

// Head-shot score pop-up of the level modes.
class Scoreheadshot : public Behaviour {
  public:
    int score = 0;
    int weapon = 0;
};
