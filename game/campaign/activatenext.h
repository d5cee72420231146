#pragma once

#include "engine/core/Behaviour.h"

// Keeps a panel button unusable until the panel has settled.
class activatenext : public Behaviour {
  public:
};
