/*
 * Finds the traffic object that a transform belongs to, and the player, for traffic code. The
 * three parent look-ups share one template that climbs the hierarchy, so they differ just in the
 * component they ask for. Nothing is cached: each call searches again, and a look-up that finds
 * nothing answers null.
 */
#include "game/city/traffic/BasicFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/player/CameraControl.h"

REGISTER_COMPONENT(traffic::BasicFunctions, Behaviour) {}

namespace traffic {

namespace {

template <class T>
T* FirstUpwards(Transform* t) {
    // The nearest match wins, as the climb stops there; a null `t` skips the loop and gives null.
    for (; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

GenericTrafficVehicle* BasicFunctions::GetParentTrafficGenericVehicle(Transform* t) {
    return FirstUpwards<GenericTrafficVehicle>(t);
}

TrafficVehiclePathPoint* BasicFunctions::GetParentTrafficVehiclePathPoint(Transform* t) {
    return FirstUpwards<TrafficVehiclePathPoint>(t);
}

TrafficVehiclePath* BasicFunctions::GetParentTrafficVehiclePath(Transform* t) {
    return FirstUpwards<TrafficVehiclePath>(t);
}

GameObject* BasicFunctions::GetPlayerThroughMainCamera() {
    GameObject* camera = GameObject::Find("Main Camera");
    if (!camera) return nullptr;
    auto* control = camera->GetComponent<CameraControl>();
    return control ? control->playerObj.get() : nullptr;
}

void BasicFunctions::WarnNoHandler() {
    Debug::LogWarning("Warning: There is no TrafficVehicleHandler in the scene!");
}

}  // namespace traffic
