/*
 * Tells whether a car is moving away from its target waypoint, and for how long.
 * ResetLastDistanceToTargetSaved stores a baseline distance, GetWrongWay compares the present
 * distance with it, and Update turns the answer into a running time in wrongWayCounter. The
 * baseline does not shrink as the car gets closer; it changes when it is reset.
 */
#include "game/framework/vehicles/CarStats.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/framework/vehicles/CarAIControl.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_COMPONENT(CarStats, Behaviour) {
    FIELDS(numWayPointsPassed, carController, lastDistanceToTargetSaved, wrongWayCounter);
}

namespace {
constexpr float kMaxWrongWayTime = 1000.0f;
}  // namespace

void CarStats::Start() {
    carController = GetComponent<::CarController>();
}

void CarStats::Update() {
    auto* driver = GetComponent<::CarAIControl>();
    // A car with its driver enabled is exempt, and time already counted is dropped.
    if (driver && driver->enabled()) {
        wrongWayCounter = 0.0f;
        return;
    }
    if (GetWrongWay())
        wrongWayCounter = Mathf::Clamp(wrongWayCounter + Time::deltaTime(), 0.0f, kMaxWrongWayTime);
    else
        wrongWayCounter = 0.0f;
}

float CarStats::GetDistanceToNextTarget() const {
    if (!carController || !carController->GetActualTarget()) return 0.0f;
    return Vector3::Distance(carController->transform()->position(),
                             carController->GetActualTarget()->position());
}

bool CarStats::GetWrongWay() const {
    return lastDistanceToTargetSaved + kWrongWayMargin < GetDistanceToNextTarget();
}

bool CarStats::GetWrongWayMoreThanXSeconds(float seconds) const {
    return seconds < wrongWayCounter;
}

// With minusOne, a distance of 40 is stored as 39, which uses up one unit of the margin in
// GetWrongWay.
void CarStats::ResetLastDistanceToTargetSaved(bool minusOne) {
    lastDistanceToTargetSaved = GetDistanceToNextTarget() - (minusOne ? 1.0f : 0.0f);
}
