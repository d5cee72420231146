#pragma once

#include "engine/core/Behaviour.h"

// Moves its object to the origin at start.
class ZeroRepositioner : public ::Behaviour {
  public:
};
