/*
 * Flies a helicopter from stick, button and key input. Update turns the input into two pieces of
 * state, actualEngineForce and actualMovement, and passes the engine force on to the rotors and
 * the sound. FixedUpdate reads that state and drives mainRigidBody with lift, yaw torque and
 * forward thrust, then sets the lean. The forces are scaled by the body's mass, so their tuning
 * values act as accelerations.
 */
#include "game/framework/vehicles/HelicopterController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/GenericRotator.h"
#include "game/framework/foundation/IsGroundedDetector.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/foundation/ZORNewJoystick.h"

REGISTER_COMPONENT(HelicopterController, GenericVehicleController) {
    FIELDS(mainRigidBody, rotorList, forwardForce, turnForce, lateralLeanIntensityPercent,
           lateralLeanIntensity, forwardTiltIntensity, maximunHeight, turnForcePercent, actualAudioSource,
           actualEngineForce, actualMovement, actualLean, actualTurn, accelerateButton, brakeButton,
           toLeftButton, toRightButton, upWardButton, downWardButton, toTurnRight, toTurnLeft,
           isGroundedDetector);
}

namespace {

// The engine force climbs by this each frame the accelerator is held, with no ceiling of its own.
constexpr float kEngineForceStep = 0.1f;
constexpr float kEngineBrakeStep = 0.12f;
constexpr float kPitchPerForce = 1.0f / 20.0f;
constexpr float kMaxPitch = 1.2f;

}  // namespace

// ---- hooks ----

void HelicopterController::AwakeExtended() {
    VehicleControllerType = cVehicleControllerType::copter;
    auto* character = gameObject()->AddComponent<::GenericMainCharacter>();
    character->controllableType = ::GenericMainCharacter::cControllableType::air;
}

void HelicopterController::Start() {
    VehicleControllerType = cVehicleControllerType::copter;
    actualAudioSource = GetComponent<::AudioSource>();
    isGroundedDetector = GetComponentInChildren<::IsGroundedDetector>();
}

void HelicopterController::Update() {
    ReadControls();
    ChangeEngineForce();
    Vector2 step = CenteringStep();
    // On the ground the stick is ignored and actualMovement only drifts back to the centre, so no
    // new turn or tilt builds up before lift-off.
    if (!IsOnGround()) step = StickStep(step);
    TurnFlagsStep();
    actualMovement.x = Mathf::Clamp(actualMovement.x + step.x, -1.0f, 1.0f);
    actualMovement.y = Mathf::Clamp(actualMovement.y + step.y, -1.0f, 1.0f);
    RotorsAndSound();
}

void HelicopterController::FixedUpdate() {
    if (!mainRigidBody) return;
    const float mass = mainRigidBody->mass;
    const float dt = Time::fixedDeltaTime();
    LiftStep(mass);
    TurnStep(mass, dt);
    // Negative movement gives no thrust here, so pulling back acts through the tilt alone.
    mainRigidBody->AddRelativeForce(Vector3::forward *
                                    Mathf::Max(0.0f, actualMovement.y * forwardForce * mass));
    LeanStep(dt);
}

bool HelicopterController::IsOnGround() const {
    // A craft without a detector counts as grounded and so does not answer the stick.
    return !isGroundedDetector || isGroundedDetector->IsOnGrounded;
}

// ---- control step ----

void HelicopterController::ReadControls() {
    // The flags are cleared each frame because the code below only ever sets them.
    accelerateButton = brakeButton = toLeftButton = toRightButton = false;
    upWardButton = downWardButton = toTurnRight = toTurnLeft = false;
    if (ZORCrossPlatformInputManager::GetButton("AirAccel"))
        accelerateButton = true;
    else if (ZORCrossPlatformInputManager::GetButton("AirBrake"))
        brakeButton = true;
    if (ZORCrossPlatformInputManager::GetButton("AirLeft"))
        toLeftButton = true;
    else if (ZORCrossPlatformInputManager::GetButton("AirRight"))
        toRightButton = true;
    // Each source picks one of a pair, but the sources add up, so a button and a key can set
    // accelerate and brake together; ChangeEngineForce then nets 0.1 - 0.12 = -0.02.
    if (Input::GetKey(KeyCode::W))
        accelerateButton = true;
    else if (Input::GetKey(KeyCode::S))
        brakeButton = true;
    if (Input::GetKey(KeyCode::UpArrow))
        upWardButton = true;
    else if (Input::GetKey(KeyCode::DownArrow))
        downWardButton = true;
    if (Input::GetKey(KeyCode::A))
        toLeftButton = true;
    else if (Input::GetKey(KeyCode::D))
        toRightButton = true;
    if (ZORNewJoystick::Singleton) {
        const Vector2 stick = ZORNewJoystick::Singleton->JoystickInput;
        if (stick.x < 0.0f) toLeftButton = true;
        if (stick.x > 0.0f) toRightButton = true;
        if (stick.y > 0.0f) upWardButton = true;
        if (stick.y < 0.0f) downWardButton = true;
    }
}

void HelicopterController::ChangeEngineForce() {
    if (accelerateButton) actualEngineForce += kEngineForceStep;
    if (brakeButton) {
        actualEngineForce -= kEngineBrakeStep;
        // The last brake step can overshoot: 0.05 - 0.12 is negative and becomes 0.
        if (actualEngineForce < 0.0f) actualEngineForce = 0.0f;
    }
}

// The stick drifts back toward the centre by one fixed step a frame; near zero it overshoots and flips sign.
Vector2 HelicopterController::CenteringStep() const {
    const float fixedStep = Time::fixedDeltaTime();
    auto toward = [fixedStep](float value) {
        return value > 0.0f ? -fixedStep : (value < 0.0f ? fixedStep : 0.0f);
    };
    return {toward(actualMovement.x), toward(actualMovement.y)};
}

Vector2 HelicopterController::StickStep(Vector2 step) const {
    const float fixedStep = Time::fixedDeltaTime();
    // A held direction replaces the centring step on its axis, while the other axis keeps drifting
    // back. When opposite flags are both set, the later line wins: down over up, right over left.
    if (upWardButton) step.y = fixedStep;
    if (downWardButton) step.y = -fixedStep;
    if (toLeftButton) step.x = -fixedStep;
    if (toRightButton) step.x = fixedStep;
    return step;
}

void HelicopterController::TurnFlagsStep() {
    if (IsOnGround() || !mainRigidBody) return;
    const float torque = (turnForcePercent - Mathf::Abs(actualMovement.y)) * mainRigidBody->mass;
    if (toTurnLeft) mainRigidBody->AddRelativeTorque(Vector3::up * torque);
    if (toTurnRight) mainRigidBody->AddRelativeTorque(Vector3::up * -torque);
}

void HelicopterController::RotorsAndSound() {
    for (auto& rotor : rotorList)
        if (rotor) rotor->multipler = actualEngineForce;
    if (!actualAudioSource) return;
    if (actualEngineForce > 0.0f && !actualAudioSource->isPlaying()) actualAudioSource->Play();
    // A force of 10 gives a pitch of 0.5, and from 24 upward the pitch stays at 1.2.
    actualAudioSource->pitch = Mathf::Clamp(actualEngineForce * kPitchPerForce, 0.0f, kMaxPitch);
}

// ---- physics step ----

void HelicopterController::LiftStep(float mass) {
    // Lift fades linearly to nothing at maximunHeight: an engine force of 12 at half that height
    // lifts like 6. maximunHeight must not be zero, as it divides here.
    const float height = Mathf::Clamp(mainRigidBody->position().y / maximunHeight, 0.0f, 1.0f);
    mainRigidBody->AddRelativeForce(Vector3::up *
                                    (Mathf::Lerp(0.0f, actualEngineForce, 1.0f - height) * mass));
}

void HelicopterController::TurnStep(float mass, float dt) {
    const float mx = actualMovement.x;
    const float my = actualMovement.y;
    // Backward movement leaves the turn input as it is, and forward movement blends in a reduced
    // one. With mx 1, my 0.5 and lateralLeanIntensityPercent 1.3, the reduced value is 1.3 - 0.5 =
    // 0.8, and blending halfway gives 0.9.
    const float damped =
        Mathf::Lerp(mx, mx * (lateralLeanIntensityPercent - Mathf::Abs(my)), Mathf::Max(0.0f, my));
    // turnForce sets both the target and the rate of approach, so raising it also makes the turn
    // respond sooner.
    actualTurn = Mathf::Lerp(actualTurn, turnForce * damped, dt * turnForce);
    mainRigidBody->AddRelativeTorque(Vector3::up * (actualTurn * mass));
}

void HelicopterController::LeanStep(float dt) {
    actualLean.x = Mathf::Lerp(actualLean.x, actualMovement.x * lateralLeanIntensity, dt);
    actualLean.y = Mathf::Lerp(actualLean.y, actualMovement.y * forwardTiltIntensity, dt);
    ::Transform* body = mainRigidBody->transform();
    // Pitch and roll are set directly, replacing what physics gave them, while yaw is kept so that
    // the torque from TurnStep still turns the craft.
    body->SetLocalEulerAngles({actualLean.y, body->localEulerAngles().y, -actualLean.x});
}
