/*
 * Rolls a wheel at a fixed rate while its vehicle may move along the lane. Start finds the vehicle
 * and keeps the wheel's rest rotation; Update turns the wheel from that rest pose on each frame
 * the vehicle is not held.
 */
#include "game/city/traffic/CarTrafficVehicleWheelsRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicle.h"

REGISTER_COMPONENT(CarTrafficVehicleWheelsRotator, Behaviour) {
    FIELDS(forward, actualGenericTrafficVehicle, baseLocalRotation, rotationX);
}

namespace {

constexpr float kRollDegreesPerSecond = 900.0f;
constexpr float kFullTurn = 360.0f;

}  // namespace

void CarTrafficVehicleWheelsRotator::Start() {
    actualGenericTrafficVehicle = traffic::BasicFunctions::GetParentTrafficGenericVehicle(transform());
    baseLocalRotation = transform()->localRotation();
    if (!actualGenericTrafficVehicle) SetEnabled(false);
}

void CarTrafficVehicleWheelsRotator::Update() {
    GenericTrafficVehicle* v = actualGenericTrafficVehicle.get();
    // A held or stopped vehicle leaves the wheel at its last angle.
    if (!v || v->canotBeMovedBySplineCounter > 0.0f || !v->GetSplineMovementAllowed()) return;
    // Two and a half turns a second whatever the vehicle's speed; a frame of 1/60 s adds 15
    // degrees.
    rotationX += kRollDegreesPerSecond * Time::deltaTime();
    if (rotationX >= kFullTurn) rotationX = kFullTurn - rotationX;
    const float yaw = forward && v->moveDirection != Vector3::zero ? v->moveDirection.y : 0.0f;
    transform()->SetLocalRotation(baseLocalRotation * Quaternion::Euler(-rotationX, yaw, 0.0f));
}
