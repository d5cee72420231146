#pragma once

#include "game/framework/combat/Button2D.h"

// Back-to-menu button.
class GameButton2D : public ::Button2D {
  public:
};
