#pragma once

#include "engine/core/Behaviour.h"

// Reloads the running scene.
class ReloadScene : public Behaviour {
  public:
};
