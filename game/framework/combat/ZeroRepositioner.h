#pragma once

#include "engine/core/Behaviour.h"

// Moves its object to the world origin at start.
class ZeroRepositioner : public ::Behaviour {
  public:
    void Start() override;
};
