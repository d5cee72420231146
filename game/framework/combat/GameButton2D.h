#pragma once

#include "game/framework/combat/Button2D.h"

// The back-to-menu button; the one named "GameButton_Back" also answers to the Escape key.
class GameButton2D : public ::Button2D {
  public:
    void DoWhenDetected() override;
    void UpdateExtended() override;
};
