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

    // Distance from the car to its target; 0 without either.
    float GetDistanceToNextTarget() const;
    // The car is farther from its target than when the target was last set.
    bool GetWrongWay() const;
    bool GetWrongWayMoreThanXSeconds(float seconds) const;
    void ResetLastDistanceToTargetSaved(bool minusOne);

    void Start() override;
    void Update() override;

  private:
    // How much farther than the saved distance counts as driving away from the target; more than the
    // unit a pass of another waypoint takes off the saved distance.
    static constexpr float kWrongWayMargin = 2.0f;
};
