#pragma once

#include "engine/core/Behaviour.h"

// Marker base of traffic and pedestrian path points.
class GenericPathPoint : public ::Behaviour {
  public:
};
