#pragma once

#include "engine/core/Behaviour.h"

// Score pop-up of the level modes.
class Score : public Behaviour {
  public:
    int score = 0;
    int weapon = 0;
};
