#pragma once

#include "game/framework/combat/Button2D.h"

// Screen button of the start menu.
class MenuButton2D : public ::Button2D {
  public:
};
