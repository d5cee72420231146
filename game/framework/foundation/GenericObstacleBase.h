#pragma once

#include "engine/core/Behaviour.h"

// Marker: a traffic car touching one waits before moving on.
class GenericObstacleBase : public ::Behaviour {
  public:
};
