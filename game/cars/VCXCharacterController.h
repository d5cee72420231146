/*
 * Declares the component together with the working values it keeps from frame to frame.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Animator;
class Collision;
class Rigidbody;
class VCXCarControllerV2;

// Feeds the driver figure's animator from the car.
class VCXCharacterController : public ::Behaviour {
  public:
    Ref<::VCXCarControllerV2> carController;
    Ref<::Rigidbody> carRigid;
    Ref<::Animator> animator;
    std::string driverSteeringParameter;
    std::string driverShiftingGearParameter;
    std::string driverDangerParameter;
    std::string driverReversingParameter;
    float steerInput = 0.0f;
    // Velocity along the car's own forward axis; negative when rolling backwards.
    float directionInput = 0.0f;
    bool reversing = false;
    // Runs from 0 to 1: a hard enough knock sets 1, and Update fades it.
    float impactInput = 0.0f;
    float gearInput = 0.0f;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const ::Collision& collision) override;
};
