#pragma once

#include "engine/core/Behaviour.h"

// Editor tool of the map art; nothing in the game uses it.
class SnapShot : public Behaviour {
  public:
};
