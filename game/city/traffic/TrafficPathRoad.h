#pragma once

#include "engine/core/Behaviour.h"

// Marks ground that lanes with useTrafficRoadComponent accept.
class TrafficPathRoad : public ::Behaviour {
  public:
};
