#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// The brake zones of an AI track.
class VCXAIBrakeZonesContainer : public ::Behaviour {
  public:
    std::vector<Ref<::Transform>> brakeZones;
};
