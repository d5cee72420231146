/*
 * Declares a vehicle controller that keeps a helicopter's tuning values, control flags and running
 * flight state in one component. The engine hooks override those of the base controller, and the
 * private steps share their state through the members, so they take little more than mass and
 * frame time as arguments. CenteringStep and StickStep are const and return a Vector2, which
 * leaves storing the result to their caller.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/framework/foundation/GenericVehicleController.h"

class AudioSource;
class GenericRotator;
class IsGroundedDetector;
class Rigidbody;

// The framework helicopter.
class HelicopterController : public ::GenericVehicleController {
  public:
    Ref<::Rigidbody> mainRigidBody;
    std::vector<Ref<::GenericRotator>> rotorList;
    float forwardForce = 9.0f;
    float turnForce = 3.0f;
    float lateralLeanIntensityPercent = 1.5f;
    float lateralLeanIntensity = 30.0f;
    float forwardTiltIntensity = 20.0f;
    float maximunHeight = 40.0f;
    float turnForcePercent = 1.5f;
    Ref<::AudioSource> actualAudioSource;
    float actualEngineForce = 0.0f;
    Vector2 actualMovement;
    Vector2 actualLean;
    float actualTurn = 0.0f;
    bool accelerateButton = false;
    bool brakeButton = false;
    bool toLeftButton = false;
    bool toRightButton = false;
    bool upWardButton = false;
    bool downWardButton = false;
    bool toTurnRight = false;
    bool toTurnLeft = false;
    Ref<::IsGroundedDetector> isGroundedDetector;

    void AwakeExtended() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    float EngineForce() const { return actualEngineForce; }
    // Stores the force unclamped, negative values included, so a caller that needs a range must
    // limit it first.
    void SetEngineForce(float force) { actualEngineForce = force; }
    bool IsOnGround() const;

  private:
    void ReadControls();
    void ChangeEngineForce();
    Vector2 CenteringStep() const;
    Vector2 StickStep(Vector2 step) const;
    void TurnFlagsStep();
    void RotorsAndSound();
    void LiftStep(float mass);
    void TurnStep(float mass, float dt);
    void LeanStep(float dt);
};
