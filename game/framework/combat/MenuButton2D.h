#pragma once

#include "game/framework/combat/Button2D.h"

// Back or continue on the start menu's screen.
class MenuButton2D : public ::Button2D {
  public:
    void DoWhenDetected() override;
};
