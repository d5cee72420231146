#pragma once

#include "engine/core/Behaviour.h"

// Starts the game on the virtual button "PlayTheGameButton".
class SimpleMenuHandler : public ::Behaviour {
  public:
};
