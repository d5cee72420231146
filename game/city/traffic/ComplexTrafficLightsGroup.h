/*
 * Holds one set of light timings and the one-shot flag behind their hand-over; setting firstTime
 * again makes the next Update repeat it.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ComplexTrafficLight;

// Pushes its timings to the lights of its hierarchy.
class ComplexTrafficLightsGroup : public ::Behaviour {
  public:
    bool inversed = false;
    float timeInGreen = 13.0f;
    float timeInRed = 13.0f;
    float timeInOrange = 0.0f;
    bool firstTime = true;
    std::vector<Ref<::ComplexTrafficLight>> ComplexTrafficLightList;

    void Awake() override;
    void Update() override;
};
