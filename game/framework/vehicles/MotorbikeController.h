/*
 * Holds the motorbike's tuning values and running state in public fields, with the per-frame steps
 * kept private behind Update. Tuning defaults sit beside values the steps overwrite each frame, so
 * setting a field such as speed or curTorque from outside lasts only until its step runs. The
 * crash state is different: the steps only read it, and it changes through SetCrashState or a
 * direct write.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/vehicles/MotorbikeWheel.h"

class AudioSource;
struct Collision;
class Rigidbody;
class Transform;

// The framework motorbike.
class MotorbikeController : public ::GenericVehicleController {
  public:
    bool isGrounded = false;
    Quaternion SteerRotation = Quaternion::identity;
    Quaternion rotationDeltaA = Quaternion::identity;
    Quaternion rotationDeltaB = Quaternion::identity;
    float speed = 0.0f;
    // Chosen by PowerShiftStep each frame: shiftChangeForce while the boost has charge,
    // enginePower otherwise.
    float curTorque = 100.0f;
    // Boost charge from 0 to 100. It drains at 10 per second and refills at 5.
    float powerShift = 100.0f;
    bool shift = false;
    // Index into gearList, so 0 is reverse and 1 is the first forward gear.
    int actualGear = 1;
    float engineRPM = 0.0f;
    int engineWheels = 0;
    bool floorContact = false;
    int currentWheel = 0;
    float engineRotation = 0.0f;
    bool shifting = false;
    // Shared by both wheels and kept between frames. The rear grip is stiffness divided by this
    // value.
    float slip = 0.0f;
    // Permission to boost. It starts false and is granted on a frame without boost once the charge
    // is above 20.
    bool changeGear = false;
    // A deadline in seconds since the level loaded, not a remaining time.
    float timeBeforeChangeGear = 0.0f;
    float wantedRPM = 0.0f;
    float inverseRotation = 0.0f;
    // Last wheel angle seen while not braking, which braking holds the visible wheels at.
    float wheelieRotation = 0.0f;
    bool crashed = false;
    Ref<::Rigidbody> myRigidbody;
    std::vector<::MotorbikeWheel> wheelList;
    int wheelIndex = 0;
    Ref<::AudioSource> actualAudioSource;
    bool accelerateButton = false;
    bool brakeButton = false;
    bool toleftButton = false;
    bool toRightButton = false;
    float stiffness = 1.0f;
    float speedBeforeTorque = 10.0f;
    float actualTorque = 0.0f;
    float rpm = 0.0f;
    // Signed pedal position from -100 to 100, negative for the brake.
    float actualAcceleration = 0.0f;
    float actualWheelie = 0.0f;
    // Gear ratios, index 0 reverse.
    std::vector<float> gearList = {-15.0f, 12.0f, 7.0f, 5.0f, 4.0f, 3.0f};
    // Centre of mass while riding, in the body's local space. A crash replaces it with zero.
    Vector3 gearsBase = Vector3(0.0f, -0.5f, 0.0f);
    bool automaticGears = true;
    float decreaseGearRPM = 1500.0f;
    float increaseGearRPM = 4000.0f;
    float RPMWhenMotorbikeIsIdle = 700.0f;
    float shiftChangeForce = 150.0f;
    Ref<::AudioSource> drivingSound;
    Ref<::AudioSource> crashingSound;
    Ref<::AudioSource> turboSound;
    Ref<::AudioSource> gearChangeSound;
    float steerA = 0.0f;
    float steerB = 0.0f;
    float wheelRadius = 0.3f;
    float wheelWeight = 1000.0f;
    // Suspension travel: the axle may move this far up or down from its start position.
    float wheelDistance = 0.2f;
    bool crashingAllowed = false;
    float speedToCrash = 60.0f;
    float timeToRestoreAfterACrash = 5.0f;
    Ref<::Transform> MainBody;
    Ref<::Transform> bikeSteer;
    Ref<::Transform> frontWheel;
    Ref<::Transform> backWheel;
    Ref<::Transform> bikeFrontal;
    Ref<::Transform> bikeBack;
    float enginePower = 120.0f;
    float engineLimit = 6000.0f;
    float brakeForce = 8000.0f;
    float accelerationAndBrakeSpeed = 400.0f;
    float maxSteerAngle = 30.0f;
    float maxAllowedTurn = 1.5f;
    float springForce = 35000.0f;
    float damperForce = 4000.0f;
    float maxWheelie = 40.0f;
    float wheelieSpeed = 30.0f;

    void Update() override;
    void OnCollisionEnter(const ::Collision& collision) override;
    // The camera stops being updated during a crash.
    bool GetCameraUpdateAllowed() override { return !crashed; }
    void AwakeExtended() override;

    bool GetIsGrounded() const { return isGrounded; }
    float Speed() const { return speed; }
    float Steer() const { return steerA; }
    bool CrashState() const { return crashed; }
    // Only stores the flag. Constraints, colliders and steering change when the next Update reads
    // it.
    void SetCrashState(bool state) { crashed = state; }
    // Share of the torque the engine gives at this rpm, from the motorbike module's table.
    static float GetEnginePerformance(float engineRPMValue);

  private:
    void CreateWheels();
    void ControlsStep(float dt);
    void SteeringStep(float dt);
    void WheelieStep(float dt);
    void GearsStep();
    void ShiftUp();
    void ShiftDown();
    void OnGearChanged(float wait);
    void WheelsStep(float dt);
    // Must run after GearsStep, which clears the sums and sets driveThrottle_.
    void WheelStep(::MotorbikeWheel& wheel, bool rear, float dt);
    void GroundStep(::MotorbikeWheel& wheel);
    void PowerShiftStep(float dt);
    void EngineStep();
    void TorqueStep();
    void SoundStep();
    float GearRatio() const;

    // The throttle this frame's drive uses: in reverse at low speed the brake drives backwards.
    float driveThrottle_ = 0.0f;
};
