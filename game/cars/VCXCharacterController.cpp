/*
 * Turns the car's state into what the driver figure's animator shows. Start fetches the components
 * from its own object, and Update works once the controller and the body are there. Steering is
 * passed through, forward speed becomes a reversing flag, and collisions and gear changes become
 * pulses that jump to 1 and fade with time. OnCollisionEnter raises the knock pulse and Update
 * wears it down.
 */
#include "game/cars/VCXCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXCharacterController, Behaviour) {
    FIELDS(carController, carRigid, animator, driverSteeringParameter, driverShiftingGearParameter,
           driverDangerParameter, driverReversingParameter, steerInput, directionInput, reversing,
           impactInput, gearInput);
}

namespace {

constexpr float kImpactDecay = 5.0f;  // per second
constexpr float kGearDecay = 5.0f;
constexpr float kReverseBelow = -2.0f;  // metres per second forward: backing up from here on
constexpr float kForwardAbove = -1.0f;  // and driving forward again above this
constexpr float kImpactSpeed = 2.5f;
constexpr float kOn = 0.5f;

}  // namespace

void VCXCharacterController::Start() {
    animator = GetComponent<Animator>();
    carController = GetComponent<VCXCarControllerV2>();
    carRigid = GetComponent<Rigidbody>();
}

void VCXCharacterController::Update() {
    if (!carController || !carRigid) return;
    const float dt = Time::deltaTime();
    steerInput = carController->steerInput;
    directionInput = transform()->InverseTransformDirection(carRigid->velocity()).z;
    // At 50 frames a second a knock loses 0.1 a frame, so it stays above kOn for about five
    // frames.
    impactInput = Mathf::Clamp01(impactInput - kImpactDecay * dt);
    // Between -2 and -1 neither test fires and the flag keeps its last value, which stops it
    // flickering around one threshold.
    if (directionInput <= kReverseBelow) reversing = true;
    if (directionInput > kForwardAbove) reversing = false;
    gearInput = carController->changingGear ? 1.0f : Mathf::Clamp01(gearInput - kGearDecay * dt);
    if (!animator) return;
    animator->SetBool(driverReversingParameter, reversing);
    animator->SetBool(driverDangerParameter, impactInput > kOn);
    animator->SetBool(driverShiftingGearParameter, gearInput > kOn);
    animator->SetFloat(driverSteeringParameter, steerInput);
}

void VCXCharacterController::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeVelocity.magnitude() >= kImpactSpeed) impactInput = 1.0f;
}
