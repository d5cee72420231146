/*
 * Flies a plane from keys, joystick and buttons. Each physics step adds the held controls to
 * running sums, and Move turns these into clamped inputs, then into angles, throttle, drag, lift
 * and torque on the rigid body. The stages pass their results on through member fields, so their
 * order in Move matters. Without a rigid body nothing is simulated.
 */
#include "game/framework/vehicles/PlaneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/foundation/ZORNewJoystick.h"

REGISTER_COMPONENT(PlaneController, GenericVehicleController) {
    FIELDS(maxRollAngle, maxPitchAngle, m_MaxEnginePower, m_Lift, m_ZeroLiftSpeed, m_RollEffect,
           m_PitchEffect, m_YawEffect, m_BankedTurnEffect, m_AerodynamicEffect, m_AutoTurnPitch,
           m_AutoRollLevel, m_AutoPitchLevel, m_AirBrakesEffect, m_ThrottleChangeSpeed, m_DragIncreaseFactor,
           Altitude, Throttle, AirBrakes, ForwardSpeed, EnginePower, RollAngle, PitchAngle, RollInput,
           PitchInput, YawInput, ThrottleInput, roll, pitch, throttle, airBrakes, m_OriginalDrag,
           m_OriginalAngularDrag, m_AeroFactor, m_Immobilized, m_BankedTurnAmount, m_Rigidbody,
           m_WheelColliders);
}

namespace {

constexpr float kRollKeyRate = 0.01f;
constexpr float kPitchKeyRate = 0.25f;
constexpr float kThrottleUpRate = 1.0f;
constexpr float kThrottleDownRate = 0.1f;
constexpr float kWheelMotorTorque = 0.18f;
constexpr float kImmobilizedThrottle = -0.5f;
constexpr float kDegreesToRadians = 0.017453292f;
// The altitude ray starts this far below the plane, and the distance is added back.
constexpr float kAltitudeRayDrop = 10.0f;

}  // namespace

// ---- hooks ----

void PlaneController::AwakeExtended() {
    VehicleControllerType = cVehicleControllerType::plane;
    auto* character = gameObject()->AddComponent<::GenericMainCharacter>();
    character->controllableType = ::GenericMainCharacter::cControllableType::air;
}

void PlaneController::Start() {
    m_Rigidbody = GetComponent<::Rigidbody>();
    if (m_Rigidbody) {
        // Both values are overwritten every step by CalculateDrag. Starting from these originals
        // keeps the extra drag from piling up.
        m_OriginalDrag = m_Rigidbody->drag;
        m_OriginalAngularDrag = m_Rigidbody->angularDrag;
    }
    // Visits the wheels below the plane's children; one on the plane's own object is left alone.
    for (::Transform* child : transform()->children())
        for (auto* wheel : child->gameObject()->GetComponentsInChildren<::WheelCollider>(true))
            wheel->motorTorque = kWheelMotorTorque;
}

void PlaneController::FixedUpdate() {
    if (!m_Rigidbody) return;
    // Must come before Move, so that keys held in this step already count. Yaw has no key and is
    // passed as 0.
    AccumulateKeys(Time::fixedDeltaTime());
    Move(roll, pitch, 0.0f, throttle, airBrakes);
}

// ---- the flight model ----

void PlaneController::Move(float rollInput, float pitchInput, float yawInput, float throttleInput,
                           bool airBrakesInput) {
    if (!m_Rigidbody) return;
    const float dt = Time::fixedDeltaTime();
    // Only these copies are limited; the sums behind them may run past 1. A throttle sum of 1.5
    // enters as 1 and has to fall by more than 0.5 before the input drops.
    RollInput = Mathf::Clamp(rollInput, -1.0f, 1.0f);
    PitchInput = Mathf::Clamp(pitchInput, -1.0f, 1.0f);
    YawInput = Mathf::Clamp(yawInput, -1.0f, 1.0f);
    ThrottleInput = Mathf::Clamp(throttleInput, -1.0f, 1.0f);
    AirBrakes = airBrakesInput;
    // Levelling needs the angles, and drag, lift and torque need ForwardSpeed. The aerodynamic
    // stage must precede the forces and torque, because both scale with the m_AeroFactor it sets.
    CalculateRollAndPitchAngles();
    AutoLevel();
    CalculateForwardSpeed();
    ControlThrottle(dt);
    CalculateDrag();
    CaclulateAerodynamicEffect(dt);
    CalculateLinearForces();
    CalculateTorque();
    CalculateAltitude();
}

void PlaneController::AdjustInputForMobileControls(float& rollValue, float& pitchValue,
                                                   float& throttleValue) const {
    // Treats the value as a wanted angle and returns the remaining error. With maxRollAngle 60, a
    // value of 0.5 asks for 30 degrees or 0.524 rad; at a RollAngle of 0.3 the result is 0.224.
    rollValue = Mathf::Clamp(rollValue * maxRollAngle * kDegreesToRadians - RollAngle, -1.0f, 1.0f);
    pitchValue = Mathf::Clamp(pitchValue * maxPitchAngle * kDegreesToRadians - PitchAngle, -1.0f, 1.0f);
    // Maps -1..1 onto a throttle of 0..1 before taking the difference: a centred 0 asks for 0.5,
    // which at Throttle 0.2 gives 0.3.
    throttleValue = Mathf::Clamp(throttleValue * 0.5f + 0.5f - Throttle, -1.0f, 1.0f);
}

// ---- helpers ----

// The three sums keep what every key press added, without reset or bound.
void PlaneController::AccumulateKeys(float dt) {
    bool right = Input::GetKey(KeyCode::D);
    bool left = Input::GetKey(KeyCode::A);
    bool up = Input::GetKey(KeyCode::W);
    bool down = Input::GetKey(KeyCode::S);
    bool more = Input::GetKey(KeyCode::Space);
    bool less = Input::GetKey(KeyCode::LeftAlt);
    if (ZORNewJoystick::Singleton) {
        const Vector2 stick = ZORNewJoystick::Singleton->JoystickInput;
        // The stick adds to the keys and never cancels them.
        up = up || stick.y > 0.0f;
        left = left || stick.x < 0.0f;
        right = right || stick.x > 0.0f;
        down = down || stick.y < 0.0f;
    }
    // With both buttons held, AirAccel wins.
    if (ZORCrossPlatformInputManager::GetButton("AirAccel"))
        more = true;
    else if (ZORCrossPlatformInputManager::GetButton("AirBrake"))
        less = true;
    // Opposite directions held together cancel out, as they share one rate. From 0, full roll
    // input takes 100 s of holding and full pitch input 4 s.
    if (right) roll += dt * kRollKeyRate;
    if (left) roll -= dt * kRollKeyRate;
    if (up) pitch += dt * kPitchKeyRate;
    if (down) pitch -= dt * kPitchKeyRate;
    if (more) throttle += dt * kThrottleUpRate;
    // Ten times slower than the way up: one second of Space takes ten seconds of LeftAlt to undo.
    if (less) throttle -= dt * kThrottleDownRate;
}

void PlaneController::CalculateRollAndPitchAngles() {
    ::Transform* own = transform();
    Vector3 flatForward = own->forward();
    flatForward.y = 0.0f;
    // With the nose straight up or down there is no heading to measure against, so the angles keep
    // their last values.
    if (flatForward.sqrMagnitude() <= 0.0f) return;
    flatForward.Normalize();
    const Vector3 localFlatForward = own->InverseTransformDirection(flatForward);
    // The level heading seen in the plane's own axes. With the nose 30 degrees up it lies below
    // the nose, giving about -0.524 rad, so nose up is negative.
    PitchAngle = Mathf::Atan2(localFlatForward.y, localFlatForward.z);
    const Vector3 flatRight = Vector3::Cross(Vector3::up, flatForward);
    const Vector3 localFlatRight = own->InverseTransformDirection(flatRight);
    // Positive when the right wing is down.
    RollAngle = Mathf::Atan2(localFlatRight.y, localFlatRight.x);
}

void PlaneController::AutoLevel() {
    m_BankedTurnAmount = Mathf::Sin(RollAngle);
    // Levelling acts only on an input of exactly 0; any other input, however small, replaces it.
    if (RollInput == 0.0f) RollInput = -RollAngle * m_AutoRollLevel;
    // The second part raises the nose in a turn to either side, since the sine is squared: a bank
    // of 30 degrees gives 0.5 * 0.5 = 0.25 times m_AutoTurnPitch.
    if (PitchInput == 0.0f)
        PitchInput = -PitchAngle * m_AutoPitchLevel -
                     Mathf::Abs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
}

void PlaneController::CalculateForwardSpeed() {
    const Vector3 localVelocity = transform()->InverseTransformDirection(m_Rigidbody->velocity());
    // Sideways and vertical motion relative to the plane is left out, and flying backwards counts
    // as 0, which also removes lift and control torque.
    ForwardSpeed = Mathf::Max(0.0f, localVelocity.z);
}

void PlaneController::ControlThrottle(float dt) {
    // Overrides the pilot, so the engine winds down gradually to 0 instead of cutting out.
    if (m_Immobilized) ThrottleInput = kImmobilizedThrottle;
    Throttle = Mathf::Clamp(Throttle + ThrottleInput * dt * m_ThrottleChangeSpeed, 0.0f, 1.0f);
    EnginePower = Throttle * m_MaxEnginePower;
}

void PlaneController::CalculateDrag() {
    // Uses the full velocity, so slipping sideways or falling adds drag as well.
    float extraDrag = m_Rigidbody->velocity().magnitude() * m_DragIncreaseFactor;
    m_Rigidbody->drag =
        AirBrakes ? (m_OriginalDrag + extraDrag) * m_AirBrakesEffect : m_OriginalDrag + extraDrag;
    // Grows with forward speed from 0 at rest, so turning is damped more the faster the plane
    // flies.
    m_Rigidbody->angularDrag = m_OriginalAngularDrag * ForwardSpeed;
}

void PlaneController::CaclulateAerodynamicEffect(float dt) {
    const Vector3 velocity = m_Rigidbody->velocity();
    // Without motion there is no direction to compare with the nose; m_AeroFactor then keeps its
    // last value.
    if (velocity.sqrMagnitude() <= 0.0f) return;
    const Vector3 nose = transform()->forward();
    const float alignment = Vector3::Dot(nose, velocity.normalized());
    // 1 when flying along the nose, 0.5 at 45 degrees off and 0 when sliding sideways.
    m_AeroFactor = alignment * alignment;
    const Vector3 newVelocity =
        Vector3::Lerp(velocity, nose * ForwardSpeed, m_AeroFactor * ForwardSpeed * m_AerodynamicEffect * dt);
    m_Rigidbody->SetVelocity(newVelocity);
    // LookRotation needs a direction, so a zero velocity is left out. The nose turns towards the
    // path of flight, which makes a stalled plane dip into its fall.
    if (newVelocity.sqrMagnitude() > 0.0f)
        m_Rigidbody->SetRotation(Quaternion::Slerp(m_Rigidbody->rotation(),
                                                   Quaternion::LookRotation(newVelocity, transform()->up()),
                                                   m_AerodynamicEffect * dt));
}

void PlaneController::CalculateLinearForces() {
    ::Transform* own = transform();
    Vector3 forces = own->forward() * EnginePower;
    // At right angles to both the path and the wings, so lift bends the path without pushing along
    // it.
    const Vector3 liftDirection = Vector3::Cross(m_Rigidbody->velocity(), own->right()).normalized();
    // Falls evenly to 0 at m_ZeroLiftSpeed, the divisor here: with 300, a speed of 150 leaves half
    // the lift.
    const float zeroLiftFactor = Mathf::Clamp(1.0f - ForwardSpeed / m_ZeroLiftSpeed, 0.0f, 1.0f);
    const float liftPower = ForwardSpeed * ForwardSpeed * m_Lift * zeroLiftFactor * m_AeroFactor;
    forces += liftDirection * liftPower;
    m_Rigidbody->AddForce(forces);
}

void PlaneController::CalculateTorque() {
    ::Transform* own = transform();
    Vector3 torque;
    torque += own->right() * (PitchInput * m_PitchEffect);
    torque += own->up() * (YawInput * m_YawEffect);
    // Subtracted because a positive turn about the forward axis lifts the right wing, while
    // positive roll input should lower it.
    torque -= own->forward() * (RollInput * m_RollEffect);
    // Turns the nose towards the lower wing, so banking alone steers the plane.
    torque += own->up() * (m_BankedTurnAmount * m_BankedTurnEffect);
    // The controls fade as the plane slows or slides sideways, and a standing plane cannot be
    // turned by them.
    m_Rigidbody->AddTorque(torque * (ForwardSpeed * m_AeroFactor));
}

void PlaneController::CalculateAltitude() {
    const Vector3 origin = transform()->position() - kAltitudeRayDrop * Vector3::up;
    ::RaycastHit hit;
    // A hit 90 below the ray's start means an altitude of 100. When nothing is hit, the world
    // height is used instead.
    Altitude = Physics::Raycast(origin, Vector3::down, hit, Mathf::Infinity, Physics::kAllLayers)
                   ? hit.distance + kAltitudeRayDrop
                   : transform()->position().y;
}
