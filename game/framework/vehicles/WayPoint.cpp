/*
 * Links a circuit's waypoints and passes a car's arrival on to the car and its statistics. A
 * detected object is narrowed down to an enabled CarController, whose pass is then counted.
 */
#include "game/framework/vehicles/WayPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/CarManager.h"
#include "game/framework/vehicles/CarStats.h"

REGISTER_COMPONENT(WayPoint, Behaviour) {
    FIELDS(index, isACheckPoint, hideAnyway, showAnyway, nextWayPoint, realDirection);
}

void WayPoint::SetNextWayPoint(::WayPoint* next) {
    nextWayPoint = next;
    // A unit vector: from (0, 0, 0) to (0, 0, 20) it is (0, 0, 1). A null next keeps the previous
    // direction.
    if (next) realDirection = (next->transform()->position() - transform()->position()).normalized();
}

void WayPoint::NewObjectDetected(::GameObject* object) {
    if (!object) return;
    auto* car = object->GetComponent<::CarController>();
    if (car && car->enabled()) NewControlledCarDetected(car);
}

void WayPoint::NewControlledCarDetected(::CarController* car) {
    if (!car) return;
    auto* stats = car->GetComponent<::CarStats>();
    if (stats) stats->numWayPointsPassed += 1;
    // Asked before ChangeWayPoint, which may change the car's target and with it the answer.
    const bool current =
        CarManager::Singleton && CarManager::Singleton->GetActualWayPointTargetByCarController(car) == this;
    car->ChangeWayPoint(this);
    if (stats) stats->ResetLastDistanceToTargetSaved(!current);
}

void WayPoint::Update() {
    auto* renderer = GetComponent<::MeshRenderer>();
    // showAnyway wins over hideAnyway.
    if (renderer) renderer->SetEnabled((isACheckPoint && !hideAnyway) || showAnyway);
}
