#pragma once

#include "engine/core/Behaviour.h"

// Head-shot score pop-up of the level modes: "HEADSHOT" over "+N", paid like the plain pop-up.
class Scoreheadshot : public Behaviour {
  public:
    int score = 0;
    int weapon = 0;

    void OnEnable() override;
};
