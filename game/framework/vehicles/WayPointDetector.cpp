/*
 * Reports cars that enter a waypoint's trigger to the WayPoint on the parent object, found once in
 * Start. Whichever solid part of a car enters, the car's controller is looked up from it and its
 * object is passed on.
 */
#include "game/framework/vehicles/WayPointDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/WayPoint.h"
#include "game/framework/vehicles/car/BasicFunctions.h"

REGISTER_COMPONENT(WayPointDetector, GenericCameraCollisionIgnorer) {
    FIELDS(wayPoint);
}

void WayPointDetector::Start() {
    ::Transform* parent = transform()->parent();
    // Stays null without a parent or a WayPoint there, and OnTriggerEnter then does nothing.
    wayPoint = parent ? parent->gameObject()->GetComponent<::WayPoint>() : nullptr;
}

void WayPointDetector::OnTriggerEnter(::Collider& other) {
    // Only a car's solid body: its triggers (the camera adapter) would count the same pass again.
    if (!wayPoint || other.isTrigger) return;
    if (::CarController* car = car::BasicFunctions::GetParentCarController(other.transform()))
        wayPoint->NewObjectDetected(car->gameObject());
}
