#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Keeps a panel button unusable for the first second (of game time) after it is shown, so that a tap
// meant for the game does not press it.
class activatenext : public Behaviour {
  public:
    void OnEnable() override;

  private:
    Routine UsableLater();
    void SetUsable(bool usable);
};
