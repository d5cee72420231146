/*
 * Holds the tuning values, cached parts and running state of a drivable car. The frame hooks feed
 * a private chain of steps that ends in Move, which can also be called directly. Steps pass
 * results through the fields: the gear state feeds the revs, the saved pose feeds the brake
 * decision, and the slip of one step sets the torque of the next.
 */
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/KeyCode.h"
#include "game/framework/foundation/GenericVehicleController.h"

// Several members below have the same name as a class declared here, so types inside the class are
// written with a leading :: to reach the class and not the member.
class CarAIControl;
class GameObject;
class WayPoint;
struct Collision;
class Rigidbody;
class Transform;
class WheelCollider;
class WheelEffects;

// The framework car.
class CarController : public ::GenericVehicleController {
  public:
    // Front drive powers wheels 0 and 1, rear drive 2 and 3; two driven wheels get half the torque
    // each, four get a quarter.
    enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
    enum class SpeedType { MPH, KPH };

    bool Skidding = false;
    // Kept as a positive 0..1, although Move takes the footbrake as a negative value.
    float BrakeInput = 0.0f;
    float Revs = 0.0f;
    float AccelInput = 0.0f;
    // Beyond this wheel speed, in either direction, autoTorqueToMatchRPM is applied against the
    // spin.
    float maxRPM = 3000.0f;
    float autoTorqueToMatchRPM = 200.0f;
    // A rate per second, at which the velocity fades towards zero while braking.
    float SuperBrakeSpeed = 2.0f;
    Vector3 movement;
    // Position at the last LateUpdate; fwd is the heading from the same moment.
    Vector3 prevpos;
    Vector3 newpos;
    Vector3 fwd;
    float directionalInputSentitity = 1.0f;
    KeyCode reloadCharacterKeyCode = ::KeyCode::E;
    KeyCode handbrakeCharacterKeyCode = ::KeyCode::Space;
    bool firstAccelerationAllowed = false;
    // Used as a speed in m/s, as boostForce is.
    float firstAccelerationForce = 100.0f;
    bool boostAllowed = false;
    float boostTime = 0.0f;
    float boostForce = 100.0f;
    float actualBoostTime = 0.0f;
    float h = 0.0f;
    float v = 0.0f;
    float handbrake = 0.0f;
    bool showInGameHudManagerWarning = true;
    Ref<::GameObject> skidmarkSmokeTemplate;
    ::CarController::CarDriveType carDriveType = ::CarController::CarDriveType::FourWheelDrive;
    Vector3 CentreOfMassOffset;
    float MaximumSteerAngle = 10.0f;
    float SteerHelper = 1.0f;
    float TractionControl = 1.0f;
    float TopSpeed = 100.0f;
    float FullTorqueOverAllWheels = 2500.0f;
    float ReverseTorque = 500.0f;
    float MaxHandbrakeTorque = std::numeric_limits<float>::max();
    float BrakeTorque = 20000.0f;
    float Downforce = 100.0f;
    ::CarController::SpeedType SpeedType = ::CarController::SpeedType::MPH;
    int NoOfGears = 5;
    float RevRangeBoundary = 1.0f;
    float SlipLimit = 0.3f;
    bool lockedTo2D = false;
    bool alternateAxis = false;
    bool manual2DRotationAllowedIn = false;
    int Index = -1;
    Ref<::GameObject> WheelsHubs;
    // Per wheel: 0 front right, 1 front left, 2 rear right, 3 rear left.
    std::vector<Ref<::WheelCollider>> WheelColliders = std::vector<Ref<::WheelCollider>>(4);
    std::vector<Ref<::GameObject>> WheelMeshes = std::vector<Ref<::GameObject>>(4);
    std::vector<Ref<::WheelEffects>> WheelEffects = std::vector<Ref<::WheelEffects>>(4);
    // Empty until the car is first destroyed or restored, then reused.
    std::vector<Ref<::GameObject>> fakeWheelList;
    std::vector<Quaternion> WheelMeshLocalRotations = std::vector<Quaternion>(4);
    std::vector<Vector3> WheelMeshLocalPositions = std::vector<Vector3>(4);
    float SteerAngle = 0.0f;
    int GearNum = 0;
    float GearFactor = 0.0f;
    // Heading in degrees at the last drive step with all wheels on the ground.
    float OldRotation = 0.0f;
    // Torque for the whole car before it is split among the driven wheels; traction control moves
    // it, with FullTorqueOverAllWheels as the ceiling.
    float CurrentTorque = 0.0f;
    Ref<::Rigidbody> Rigidbody;
    Ref<::GameObject> Lights;
    Ref<::GameObject> HeadlightLeftSpot;
    Ref<::GameObject> HeadlightRightSpot;
    bool haveToLoad = true;
    Ref<::Transform> Target;
    int actualWayPointIndex = 0;
    Ref<::CarAIControl> carAIControl;
    float BaseMaxTorque = 2500.0f;
    float SpecialSpeedMultiplier = 1.0f;
    float speedLimiter = 1.0f;
    float extraSpeedLimiter = 0.0f;
    Vector3 lastRestorePosition;
    Vector3 lastRestoreDirection;
    Ref<::Transform> Driver;

    void AwakeExtended() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const ::Collision& collision) override;

    // One drive step: steering -1..1, accel 0..1, footbrake -1..0 (as a negative throttle), handbrake 0..1.
    void Move(float steering, float accel, float footbrake, float handbrake);
    void SetTarget(::Transform* target);
    ::Transform* GetActualTarget() const;
    // Miles per hour, whatever SpeedType says.
    float CurrentSpeed() const;
    // In the unit that SpeedType names, unlike CurrentSpeed, so the two compare directly only for
    // MPH.
    float MaxSpeed() const { return SpecialSpeedMultiplier * TopSpeed; }
    float CurrentSteerAngle() const { return SteerAngle; }
    int GetActualWayPointIndex() const { return actualWayPointIndex; }
    void ReloadCarInLastCheckPoint();
    void RestoreCar();
    void DestroyCar();
    bool GetDestroyed() const;
    bool GetAllWheelsInTheAir() const;
    void ForceHit(float h);
    float GetDamageLevel() const;
    void EnableBoost();
    void SetSceneTimeType(bool day);
    void HideDriver();
    void SetPartsEnabled(bool enable);
    // Has no effect unless wayPoint is the car's current target.
    void ChangeWayPoint(::WayPoint* wayPoint);

  private:
    void Load();
    void FindTarget();
    void PlayerInputStep();
    void ReadPlayerInput(float& steering, float& throttle) const;
    void FirstAcceleration(float throttle);
    void BoostStep();
    void UpdateWheelMeshes();
    void SteerHelperStep();
    void ApplyDrive(float accel, float footbrake);
    void SetMotorActualTorque(::WheelCollider* wheel, float torque) const;
    void CapSpeed();
    float MetersPerSecondToUnit() const;
    float SpeedRatio() const;
    void GearChanging();
    void CalculateGearFactor();
    void CalculateRevs();
    void AddDownForce();
    void CheckForWheelSpin();
    void TractionControlStep();
    // Takes the slip of one wheel, so a step calls it once for each driven wheel.
    void AdjustTorque(float forwardSlip);
    bool AnySkidSoundPlaying() const;
    bool WheelsReady() const;
    void CreateFakeWheels();
};
