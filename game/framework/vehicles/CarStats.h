#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarController;

// Progress of a car along the circuit.
class CarStats : public ::Behaviour {
  public:
    int numWayPointsPassed = -1;
    Ref<::CarController> carController;
    float lastDistanceToTargetSaved = 999999.0f;
    float wrongWayCounter = 0.0f;
};
