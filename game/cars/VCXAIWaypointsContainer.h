#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// The AI car's waypoint loop, in order.
class VCXAIWaypointsContainer : public ::Behaviour {
  public:
    std::vector<Ref<::Transform>> waypoints;
};
