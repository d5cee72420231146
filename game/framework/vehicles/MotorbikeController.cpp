/*
 * Drives the motorbike through a fixed chain of steps each frame, from player input to wheel
 * torque and engine sound. Input becomes a signed throttle and a steer direction, the gear decides
 * how that throttle is applied, and wheel rpm feeds back into engine rpm and torque. The steps
 * talk through member fields, so their order matters: GearsStep clears the sums that WheelStep
 * fills and EngineStep reads. Values set late in a frame, such as engineRPM, shifting and the
 * colliders' steerAngle, reach the earlier steps one frame later. A crash frees the body and
 * switches the wheel colliders off.
 */
#include "game/framework/vehicles/MotorbikeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/foundation/ZORNewJoystick.h"
#include "game/framework/vehicles/motorbike/BasicDefines.h"

// driveThrottle_ is not listed: GearsStep rebuilds it each frame before the wheel and sound steps
// read it.
REGISTER_COMPONENT(MotorbikeController, GenericVehicleController) {
    FIELDS(isGrounded, SteerRotation, rotationDeltaA, rotationDeltaB, speed, curTorque, powerShift, shift,
           actualGear, engineRPM, engineWheels, floorContact, currentWheel, engineRotation, shifting, slip,
           changeGear, timeBeforeChangeGear, wantedRPM, inverseRotation, wheelieRotation, crashed,
           myRigidbody, wheelList, wheelIndex, actualAudioSource, accelerateButton, brakeButton, toleftButton,
           toRightButton, stiffness, speedBeforeTorque, actualTorque, rpm, actualAcceleration, actualWheelie,
           gearList, gearsBase, automaticGears, decreaseGearRPM, increaseGearRPM, RPMWhenMotorbikeIsIdle,
           shiftChangeForce, drivingSound, crashingSound, turboSound, gearChangeSound, steerA, steerB,
           wheelRadius, wheelWeight, wheelDistance, crashingAllowed, speedToCrash, timeToRestoreAfterACrash,
           MainBody, bikeSteer, frontWheel, backWheel, bikeFrontal, bikeBack, enginePower, engineLimit,
           brakeForce, accelerationAndBrakeSpeed, maxSteerAngle, maxAllowedTurn, springForce, damperForce,
           maxWheelie, wheelieSpeed);
}

namespace {

// Motorbike speed is the body's speed times this.
constexpr float kSpeedScale = 4.0f;
constexpr int kFrontWheel = 0;
constexpr int kRearWheel = 1;
constexpr int kReverseGear = 0;
constexpr float kMaxThrottle = 100.0f;
constexpr float kSteerSmoothing = 10.0f;
constexpr float kLeanSmoothing = 5.0f;
// Compared with the scaled speed, so full lean comes at a body speed of 100 / 4 = 25 units per
// second.
constexpr float kFullLeanSpeed = 100.0f;
constexpr float kUpsideDownFrom = 90.0f;
constexpr float kUpsideDownTo = 270.0f;
constexpr float kUpsideDown = 180.0f;
// Gear changes: shifting down in gear 1 below this speed goes into reverse, up from reverse below this one.
constexpr float kIntoReverseSpeed = 1.0f;
constexpr float kOutOfReverseSpeed = 5.0f;
constexpr float kShiftUpMinSpeed = 10.0f;
constexpr float kShiftUpWait = 1.0f;
constexpr float kShiftDownWait = 0.1f;
// In reverse the brake drives backwards below -this x the reverse ratio.
constexpr float kReverseDriveFactor = 10.0f;
// The two rpm blends are applied once per Update without dt, so how fast they settle depends on
// the frame rate.
constexpr float kWantedRPMBlend = 0.1f;
constexpr float kEngineRPMBlend = 0.05f;
constexpr float kEngineLimitDrop = 500.0f;
constexpr float kIdleBrakeTorque = 1000.0f;
constexpr float kRollingSpeed = 1.0f;
// Slip blends are per wheel and per frame. Both wheels move the one shared slip value, so it takes
// two steps in a frame.
constexpr float kSlipRecoverRolling = 0.002f;
constexpr float kSlipRecoverStill = 0.02f;
// The rear grip is stiffness / slip; slip starts at 0, and a zero divisor would hand the wheel infinite grip.
constexpr float kMinSlip = 0.02f;
constexpr float kPowerShiftMinSpeed = 50.0f;
constexpr float kPowerShiftDrain = 10.0f;
constexpr float kPowerShiftRefill = 5.0f;
constexpr float kPowerShiftReady = 20.0f;
constexpr float kMaxPowerShift = 100.0f;
constexpr float kTurboVolume = 0.5f;
constexpr float kTurboFade = 2.0f;
constexpr float kGroundedAngularDrag = 10.0f;
constexpr float kAirborneDownForce = 1000.0f;
constexpr float kWheelMotorBlend = 0.9f;
constexpr float kMaxPitch = 10.0f;
constexpr float kMaxVolume = 0.1f;
constexpr float kVolumeStep = 0.01f;
constexpr float kVolumeBase = 0.5f;
constexpr float kDegreesPerRevolution = 360.0f;
constexpr float kSecondsPerMinute = 60.0f;

// Both curves get the same stiffness, which scales the whole curve. WheelStep later overwrites
// only the stiffness of the rear wheel, so the slip points set here stay in force for both wheels.
void SetFrictionCurves(::WheelCollider& collider, float stiffness) {
    collider.forwardFriction.asymptoteValue = 0.5f;
    collider.forwardFriction.extremumSlip = 0.4f;
    collider.forwardFriction.asymptoteSlip = 0.8f;
    collider.forwardFriction.stiffness = stiffness;
    collider.sidewaysFriction.asymptoteValue = 0.75f;
    collider.sidewaysFriction.extremumSlip = 0.2f;
    collider.sidewaysFriction.asymptoteSlip = 0.5f;
    collider.sidewaysFriction.stiffness = stiffness;
}

bool VirtualButtonHeld(const char* name) {
    return ZORCrossPlatformInputManager::GetButton(name);
}

}  // namespace

// ---- hooks ----

void MotorbikeController::AwakeExtended() {
    VehicleControllerType = cVehicleControllerType::motorbike;
    auto* character = gameObject()->AddComponent<::GenericMainCharacter>();
    character->controllableType = ::GenericMainCharacter::cControllableType::land;
    actualAudioSource = GetComponent<::AudioSource>();
    myRigidbody = GetComponent<::Rigidbody>();
    if (bikeSteer) SteerRotation = bikeSteer->localRotation();
    CreateWheels();
}

// ControlsStep must come first because the later steps use its speed and throttle. TorqueStep must
// follow EngineStep, which computes actualTorque from the curTorque chosen at the end of
// WheelsStep.
void MotorbikeController::Update() {
    const float dt = Time::deltaTime();
    ControlsStep(dt);
    SteeringStep(dt);
    GearsStep();
    WheelsStep(dt);
    EngineStep();
    TorqueStep();
    SoundStep();
}

void MotorbikeController::OnCollisionEnter(const ::Collision& /*collision*/) {
    if (crashingSound) crashingSound->Play();
}

// The rpm is divided by the table step and truncated, so all rpm within one step share an entry.
// Values past the end use the last entry. The table must hold at least one entry.
float MotorbikeController::GetEnginePerformance(float engineRPMValue) {
    const auto& table = motorbike::BasicDefines::gearToEnginePerformanceHash;
    const int last = static_cast<int>(table.size()) - 1;
    const int index =
        static_cast<int>(engineRPMValue / motorbike::BasicDefines::gearToEnginePerformanceHashStep);
    return table[static_cast<size_t>(Mathf::Clamp(index, 0, last))];
}

// ---- set-up ----

void MotorbikeController::CreateWheels() {
    wheelList.assign(2, ::MotorbikeWheel{});
    ::Transform* base = transform();
    // Height in the bike's own space, so it does not depend on where the bike stands or how it is
    // turned. A missing wheel transform gives 0.
    auto heightOf = [base](::Transform* t) {
        return t ? base->InverseTransformPoint(t->position()).y : 0.0f;
    };
    wheelList[kFrontWheel].SetWheelComponent(1, base, frontWheel.get(), bikeFrontal.get(), false,
                                             maxSteerAngle, heightOf(frontWheel.get()));
    wheelList[kRearWheel].SetWheelComponent(2, base, backWheel.get(), bikeBack.get(), true, 0.0f,
                                            heightOf(backWheel.get()));
    for (auto& wheel : wheelList) {
        if (!wheel.collider) continue;
        ::Transform* holder = wheel.collider->transform();
        Vector3 local = holder->localPosition();
        // Puts the collider on the centre line of its parent, so the two wheels do not pull the
        // bike to one side.
        local.x = 0.0f;
        holder->SetLocalPosition(local);
        ::WheelCollider& collider = *wheel.collider;
        collider.suspensionDistance = wheelDistance;
        collider.suspensionSpring.spring = springForce;
        collider.suspensionSpring.damper = damperForce;
        collider.radius = wheelRadius;
        collider.mass = wheelWeight;
        SetFrictionCurves(collider, stiffness);
    }
}

// ---- each frame ----

void MotorbikeController::ControlsStep(float dt) {
    speed = myRigidbody ? myRigidbody->velocity().magnitude() * kSpeedScale : 0.0f;
    if (myRigidbody) {
        // Upright riding relies on frozen roll and a lowered centre of mass. A crash lifts both so
        // the body can tumble, and clearing the flag restores them on the next frame.
        const auto wanted = crashed ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeRotationZ;
        if (myRigidbody->constraints != wanted) myRigidbody->constraints = wanted;
        const Vector3 centre = crashed ? Vector3::zero : gearsBase;
        if (myRigidbody->centerOfMass() != centre) myRigidbody->SetCenterOfMass(centre);
    }
    accelerateButton = brakeButton = toleftButton = toRightButton = false;
    if (crashed) {
        steerA = 0.0f;
        return;
    }
    // Accelerate wins when both pedals are held, and Left wins over Right among the buttons. The
    // joystick can still set the opposite flag, in which case steerA resolves to the right.
    if (VirtualButtonHeld("Accel"))
        accelerateButton = true;
    else if (VirtualButtonHeld("Brake"))
        brakeButton = true;
    if (VirtualButtonHeld("Left"))
        toleftButton = true;
    else if (VirtualButtonHeld("Right"))
        toRightButton = true;
    if (ZORNewJoystick::Singleton) {
        const float x = ZORNewJoystick::Singleton->JoystickInput.x;
        if (x < 0.0f) toleftButton = true;
        if (x > 0.0f) toRightButton = true;
    }
    shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    steerA = toRightButton ? 1.0f : (toleftButton ? -1.0f : 0.0f);
    if (accelerateButton) {
        // Changing pedals drops the old throttle at once, so braking does not first have to unwind
        // acceleration. At the default rate of 400 per second, full throttle takes 0.25 seconds.
        if (actualAcceleration < 0.0f) actualAcceleration = 0.0f;
        actualAcceleration = Mathf::Min(kMaxThrottle, actualAcceleration + accelerationAndBrakeSpeed * dt);
    } else if (brakeButton) {
        if (actualAcceleration > 0.0f) actualAcceleration = 0.0f;
        actualAcceleration = Mathf::Max(-kMaxThrottle, actualAcceleration - accelerationAndBrakeSpeed * dt);
    } else {
        actualAcceleration = 0.0f;
    }
}

// Lean follows the smoothed steerB and grows with speed. With the defaults, full steer aims for 30
// * 1.5 = 45 degrees at speed 100, and 22.5 degrees at speed 50.
void MotorbikeController::SteeringStep(float dt) {
    steerB = Mathf::LerpAngle(steerB, -steerA * maxSteerAngle, kSteerSmoothing * dt);
    engineRotation = Mathf::LerpAngle(
        engineRotation, steerB * maxAllowedTurn * Mathf::Clamp(speed / kFullLeanSpeed, 0.0f, 1.0f),
        kLeanSmoothing * dt);
    if (bikeSteer && !wheelList.empty() && wheelList[kFrontWheel].collider)
        bikeSteer->SetLocalRotation(
            SteerRotation * Quaternion::AngleAxis(wheelList[kFrontWheel].collider->steerAngle, Vector3::up));
    // After a crash the physics body does the tumbling, so the visible body is reset to sit
    // straight on it and the upright correction is skipped.
    if (crashed) {
        if (MainBody) MainBody->SetLocalRotation(Quaternion::identity);
        return;
    }
    WheelieStep(dt);
}

// Cancels the roll of the physics body, then gives the visible body its lean and wheelie. The
// wheelie angle rises while shifting is set and falls twice as fast otherwise, at 60 degrees per
// second with the defaults.
void MotorbikeController::WheelieStep(float dt) {
    const float roll = transform()->eulerAngles().z;
    // A bike lying past 90 degrees is levelled to 180, not flipped over to 0. A roll of 170 is
    // thus corrected by 10 degrees, and a roll of 10 by -10.
    inverseRotation = roll > kUpsideDownFrom && roll < kUpsideDownTo ? kUpsideDown : 0.0f;
    actualWheelie = Mathf::Clamp(actualWheelie, 0.0f, maxWheelie);
    if (shifting)
        actualWheelie += wheelieSpeed * dt;
    else
        actualWheelie = Mathf::MoveTowards(actualWheelie, 0.0f, 2.0f * wheelieSpeed * dt);
    rotationDeltaB = Quaternion::Euler(0.0f, 0.0f, inverseRotation - transform()->localEulerAngles().z);
    // Multiplying on the right turns the bike about its own forward axis, so heading and pitch are
    // kept.
    transform()->SetRotation(transform()->rotation() * rotationDeltaB);
    // Read after the upright turn: the visible body shows the lean and the wheelie, not the body's own roll.
    rotationDeltaA = Quaternion::Euler(-actualWheelie, 0.0f,
                                       inverseRotation - transform()->localEulerAngles().z + engineRotation);
    if (MainBody) MainBody->SetLocalRotation(rotationDeltaA);
}

// Starts the frame's wheel sums, picks the gear from last frame's engineRPM, then derives
// driveThrottle_ and wantedRPM from the gear in use.
void MotorbikeController::GearsStep() {
    engineWheels = 0;
    rpm = 0.0f;
    floorContact = false;
    currentWheel = 0;
    if (automaticGears) {
        const bool reverse = actualGear == kReverseGear;
        // Reverse is entered only from gear 1, with the brake held and the bike almost stopped.
        // The ordinary downshift below needs a gear above 1, so low rpm alone cannot select
        // reverse.
        if (actualGear == 1 && actualAcceleration < 0.0f && speed < kIntoReverseSpeed) {
            ShiftDown();
        } else if (!(reverse && actualAcceleration > 0.0f)) {
            if (engineRPM > increaseGearRPM && actualAcceleration > 0.0f && speed > kShiftUpMinSpeed)
                ShiftUp();
            else if (engineRPM < decreaseGearRPM && actualGear > 1)
                ShiftDown();
        }
        if (actualGear == kReverseGear && actualAcceleration > 0.0f && speed < kOutOfReverseSpeed) ShiftUp();
    }
    driveThrottle_ = actualAcceleration;
    // In reverse the brake pedal gives a positive drive throttle, and the negative gear ratio then
    // makes the torque push backwards. The accelerator becomes a brake until the gear changes.
    // With ratio -15 this holds below speed 150.
    if (actualGear == kReverseGear && speed < -kReverseDriveFactor * GearRatio())
        driveThrottle_ = -driveThrottle_;
    // Moves a tenth of the way towards engineLimit times throttle. From 0, with a limit of 6000
    // and throttle 8, the first frame gives 0.1 * 6000 * 8 = 4800.
    wantedRPM = kWantedRPMBlend * engineLimit * driveThrottle_ + (1.0f - kWantedRPMBlend) * wantedRPM;
}

// Both shift methods share one deadline, so after an upshift a downshift is also refused for a
// second. An empty gear list makes the top-gear test refuse the shift.
void MotorbikeController::ShiftUp() {
    if (Time::timeSinceLevelLoad() < timeBeforeChangeGear) return;
    if (actualGear >= static_cast<int>(gearList.size()) - 1) return;
    ++actualGear;
    OnGearChanged(kShiftUpWait);
}

void MotorbikeController::ShiftDown() {
    if (Time::timeSinceLevelLoad() < timeBeforeChangeGear) return;
    if (actualGear <= kReverseGear) return;
    --actualGear;
    OnGearChanged(kShiftDownWait);
}

void MotorbikeController::OnGearChanged(float wait) {
    timeBeforeChangeGear = Time::timeSinceLevelLoad() + wait;
    if (gearChangeSound && !gearChangeSound->isPlaying()) gearChangeSound->Play();
}

void MotorbikeController::WheelsStep(float dt) {
    // The rear wheel comes last, so when it has a collider its ground test has the final say on
    // isGrounded.
    for (size_t i = 0; i < wheelList.size(); ++i) {
        currentWheel = static_cast<int>(i);
        WheelStep(wheelList[i], static_cast<int>(i) == kRearWheel, dt);
    }
    PowerShiftStep(dt);
}

// Updates one wheel's brake, grip and visible spin, and adds a driven wheel's rpm to the frame's
// sum. A wheel without a collider is skipped entirely and does not count in the average.
void MotorbikeController::WheelStep(::MotorbikeWheel& wheel, bool rear, float dt) {
    ::WheelCollider* collider = wheel.collider.get();
    if (!collider) return;
    if (wheel.drive) {
        rpm += collider->rpm();
        ++engineWheels;
    }
    // Exactly one kind of collision is active: the wheel collider while riding, the collider on
    // the visible wheel after a crash.
    collider->SetEnabled(!crashed);
    if (wheel.wheel)
        if (auto* meshCollider = wheel.wheel->gameObject()->GetComponent<::Collider>())
            meshCollider->SetEnabled(crashed);
    // Negative drive throttle means braking. Zeroing wantedRPM makes TorqueStep cut the motor for
    // a turning wheel, and restarting from the stored angle keeps the visible wheel from spinning
    // on.
    if (driveThrottle_ < 0.0f) {
        const bool rolling = speed > kRollingSpeed;
        slip = Mathf::Lerp(slip, rolling ? 1.0f : 0.0f, rolling ? kSlipRecoverRolling : kSlipRecoverStill);
        wantedRPM = 0.0f;
        collider->brakeTorque = brakeForce;
        wheel.rotation = wheelieRotation;
    } else {
        collider->brakeTorque = driveThrottle_ == 0.0f ? kIdleBrakeTorque : 0.0f;
        slip = Mathf::Lerp(slip, 1.0f, kSlipRecoverStill);
        wheelieRotation = wheel.rotation;
    }
    if (rear) {
        // Less slip gives a higher stiffness. With stiffness 1, slip 0.5 gives 2, and the floor of
        // 0.02 caps it at 50.
        const float grip = stiffness / Mathf::Max(slip, kMinSlip);
        collider->forwardFriction.stiffness = grip;
        collider->sidewaysFriction.stiffness = grip;
    }
    // Revolutions per minute become degrees: 100 rpm is 600 degrees per second, or 12 degrees in a
    // 0.02 second frame.
    wheel.rotation += collider->rpm() * kDegreesPerRevolution / kSecondsPerMinute * dt;
    if (wheel.wheel) wheel.wheel->SetLocalRotation(Quaternion::Euler(wheel.rotation, 0.0f, 0.0f));
    // The front wheel skips the ground test during a wheelie, so a lifted front neither marks the
    // bike airborne nor adds the downward force.
    if (rear || actualWheelie <= 0.0f) GroundStep(wheel);
}

// Places the axle on the ground and records the contact. Without contact the axle hangs at the
// bottom of its travel, and each wheel that misses adds its own downward force.
void MotorbikeController::GroundStep(::MotorbikeWheel& wheel) {
    ::WheelCollider* collider = wheel.collider.get();
    ::WheelHit hit;
    const bool touching = collider->enabled() && collider->GetGroundHit(hit);
    ::Transform* axle = wheel.axle.get();
    if (touching) {
        if (axle) {
            // Gap between the bottom of the wheel and the hit point, measured along the bike's up
            // axis. An axle 0.45 above the hit with radius 0.3 leaves 0.15, so it is lowered by
            // that much within the suspension travel.
            const float above =
                Vector3::Dot(axle->position() - hit.point, transform()->up()) - collider->radius;
            Vector3 local = axle->localPosition();
            local.y = Mathf::Clamp(local.y - above, wheel.startPos.y - wheelDistance,
                                   wheel.startPos.y + wheelDistance);
            axle->SetLocalPosition(local);
        }
        if (wheel.drive) floorContact = true;
        if (myRigidbody) myRigidbody->angularDrag = crashed ? 0.0f : kGroundedAngularDrag;
        isGrounded = true;
        return;
    }
    isGrounded = false;
    if (myRigidbody) {
        myRigidbody->angularDrag = 0.0f;
        myRigidbody->AddForce(Vector3::down * kAirborneDownForce);
    }
    if (axle) {
        Vector3 local = axle->localPosition();
        local.y = wheel.startPos.y - wheelDistance;
        axle->SetLocalPosition(local);
    }
}

// Spends the boost charge while shift is held, and refills it otherwise. It must run before
// EngineStep, which reads curTorque.
void MotorbikeController::PowerShiftStep(float dt) {
    if (shift && actualGear > 1 && speed > kPowerShiftMinSpeed && changeGear) {
        shifting = true;
        powerShift = Mathf::Max(0.0f, powerShift - kPowerShiftDrain * dt);
        // An emptied charge locks the boost until it climbs back above 20, about 4 seconds at 5
        // per second. Releasing shift early does not lock it. The gap stops the boost from
        // flickering on and off near zero.
        if (powerShift <= 0.0f) changeGear = false;
        if (turboSound) {
            turboSound->volume = Mathf::MoveTowards(turboSound->volume, kTurboVolume, kTurboFade * dt);
            if (!turboSound->isPlaying()) turboSound->Play();
        }
        curTorque = powerShift > 0.0f ? shiftChangeForce : enginePower;
        return;
    }
    shifting = false;
    if (powerShift > kPowerShiftReady) changeGear = true;
    if (turboSound) {
        turboSound->volume = Mathf::MoveTowards(turboSound->volume, 0.0f, kTurboFade * dt);
        if (turboSound->volume <= 0.0f && turboSound->isPlaying()) turboSound->Stop();
    }
    powerShift = Mathf::MoveTowards(powerShift, kMaxPowerShift, kPowerShiftRefill * dt);
    curTorque = enginePower;
}

// Engine rpm follows the average driven wheel rpm times the gear ratio. The absolute value keeps
// it positive in reverse, while actualTorque keeps the sign of the ratio.
void MotorbikeController::EngineStep() {
    if (engineWheels > 1) rpm /= static_cast<float>(engineWheels);
    engineRPM = (1.0f - kEngineRPMBlend) * engineRPM + kEngineRPMBlend * Mathf::Abs(rpm * GearRatio());
    // Falling back below the limit, from 6000 to 5500 by default, makes the rpm bounce there like
    // a rev limiter.
    if (engineRPM >= engineLimit) engineRPM = engineLimit - kEngineLimitDrop;
    actualTorque = curTorque * GearRatio() * GetEnginePerformance(engineRPM);
}

void MotorbikeController::TorqueStep() {
    // Steering narrows with speed. At speed 90 and maxSteerAngle 30 the divisor is 3, so a 30
    // degree wheel turns 10. Up to speed 30 it stays at 1.
    const float narrowing = Mathf::Clamp(speed / maxSteerAngle, 1.0f, maxSteerAngle);
    for (auto& wheel : wheelList) {
        ::WheelCollider* collider = wheel.collider.get();
        if (!collider) continue;
        if (wheel.drive) {
            const bool overRevving = Mathf::Abs(collider->rpm()) > Mathf::Abs(wantedRPM);
            const bool reverseTooFast = actualGear == kReverseGear && speed > speedBeforeTorque;
            // Keeping 0.9 of the old torque and adding actualTorque makes a steady input build up
            // to ten times actualTorque. Either cut-off resets the build-up to zero. The reverse
            // one acts above speedBeforeTorque.
            collider->motorTorque = overRevving || reverseTooFast
                                        ? 0.0f
                                        : kWheelMotorBlend * collider->motorTorque + actualTorque;
        }
        collider->steerAngle = steerA * wheel.maxSteer / narrowing;
    }
}

// Pitch is 1 at or below idle and 2 at increaseGearRPM, so 2350 rpm gives 1.5 with the defaults.
// The two rpm settings must differ. Volume aims for 0.05 with no throttle and 0.1 from throttle
// 0.5 upwards, moving 0.01 per frame.
void MotorbikeController::SoundStep() {
    if (!actualAudioSource) return;
    actualAudioSource->pitch =
        Mathf::Clamp((engineRPM - RPMWhenMotorbikeIsIdle) / (increaseGearRPM - RPMWhenMotorbikeIsIdle) + 1.0f,
                     1.0f, kMaxPitch);
    const float target = Mathf::Min((Mathf::Abs(driveThrottle_) + kVolumeBase) * kMaxVolume, kMaxVolume);
    actualAudioSource->volume =
        Mathf::Min(Mathf::MoveTowards(actualAudioSource->volume, target, kVolumeStep), kMaxVolume);
}

// An out-of-range gear takes the nearest ratio. An empty list gives 0, which also makes the engine
// torque 0.
float MotorbikeController::GearRatio() const {
    if (gearList.empty()) return 0.0f;
    return gearList[static_cast<size_t>(Mathf::Clamp(actualGear, 0, static_cast<int>(gearList.size()) - 1))];
}
