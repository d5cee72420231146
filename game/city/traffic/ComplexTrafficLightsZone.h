#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ComplexTrafficLightsGroup;

// Sets the timings of the light groups of its hierarchy.
class ComplexTrafficLightsZone : public ::Behaviour {
  public:
    float synchronizationTime = 13.0f;
    float timeInOrange = 0.0f;
    std::vector<Ref<::ComplexTrafficLightsGroup>> TrafficLightsGroupList;

    void Awake() override;
};
