/*
 * Turns a player's controls into steering, torque, braking, gears, revs and tyre effects for a
 * four-wheeled car. Wheel parts are found once by child name and cached, and the later steps work
 * on those references. Each frame applies launch and boost velocities first and then one drive
 * step, unless an enabled AI driver has the car. Inside that step the order matters: torque, speed
 * cap, handbrake, gears, and traction control last. The pose saved late in a frame tells the next
 * drive step which way the car moved. Way points supply the restore position.
 */
#include "game/framework/vehicles/CarController.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/KeyActionManager.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/CarAIControl.h"
#include "game/framework/vehicles/CarManager.h"
#include "game/framework/vehicles/DestructibleObject.h"
#include "game/framework/vehicles/GameConfiguration.h"
#include "game/framework/vehicles/InGameHudManager.h"
#include "game/framework/vehicles/WayPoint.h"
#include "game/framework/vehicles/WheelEffects.h"
#include "game/framework/vehicles/car/BasicFunctions.h"

REGISTER_ENUM(CarController::CarDriveType, "FrontWheelDrive", "RearWheelDrive", "FourWheelDrive");
// The class has a field with the same name as this enumeration, which hides it in ordinary lookup,
// so the enum keyword is needed to name the type.
[[maybe_unused]] static const bool kSpeedTypeNames =
    TypeRegistry::RegisterEnum<enum CarController::SpeedType>("CarController::SpeedType", {"MPH", "KPH"});
REGISTER_COMPONENT(CarController, GenericVehicleController) {
    FIELDS(Skidding, BrakeInput, Revs, AccelInput, maxRPM, autoTorqueToMatchRPM, SuperBrakeSpeed, movement,
           prevpos, newpos, fwd, directionalInputSentitity, reloadCharacterKeyCode, handbrakeCharacterKeyCode,
           firstAccelerationAllowed, firstAccelerationForce, boostAllowed, boostTime, boostForce,
           actualBoostTime, h, v, handbrake, showInGameHudManagerWarning, skidmarkSmokeTemplate, carDriveType,
           CentreOfMassOffset, MaximumSteerAngle, SteerHelper, TractionControl, TopSpeed,
           FullTorqueOverAllWheels, ReverseTorque, MaxHandbrakeTorque, BrakeTorque, Downforce, SpeedType,
           NoOfGears, RevRangeBoundary, SlipLimit, lockedTo2D, alternateAxis, manual2DRotationAllowedIn,
           Index, WheelsHubs, WheelColliders, WheelMeshes, WheelEffects, fakeWheelList,
           WheelMeshLocalRotations, WheelMeshLocalPositions, SteerAngle, GearNum, GearFactor, OldRotation,
           CurrentTorque, Rigidbody, Lights, HeadlightLeftSpot, HeadlightRightSpot, haveToLoad, Target,
           actualWayPointIndex, carAIControl, BaseMaxTorque, SpecialSpeedMultiplier, speedLimiter,
           extraSpeedLimiter, lastRestorePosition, lastRestoreDirection, Driver);
}

namespace {

constexpr float kMetersPerSecondToMph = 2.23694f;
constexpr float kMetersPerSecondToKph = 3.6f;
// Per-wheel motor torque the drive may ask for.
constexpr float kMaxWheelTorque = 2000.0f;
// Forward slip that smokes a wheel whatever SlipLimit says.
constexpr float kSpinForwardSlip = 3.0f;
// Degrees of heading change per drive step from which the velocity is left alone; the jump between
// 359 and 1 is caught here too.
constexpr float kSteerHelperMaxTurn = 10.0f;
// Braking rather than reversing needs this speed (mph) and a velocity this close to the nose.
constexpr float kBrakeMinSpeed = 5.0f;
constexpr float kBrakeMaxAngle = 50.0f;
constexpr float kTractionStep = 10.0f;
constexpr float kGearFactorSpeed = 5.0f;
constexpr float kReloadLift = 2.0f;
constexpr float kManual2DSpin = 2.0f;
// Frozen x position plus frozen y and z rotation.
constexpr int kLockedTo2DConstraints = 98;
constexpr int kWheelCount = 4;

// The order fixes the wheel index: 0 and 1 are the steered front pair, 2 and 3 the rear pair the
// handbrake acts on.
const char* const kWheelHubNames[kWheelCount] = {"WheelHubFrontRight", "WheelHubFrontLeft",
                                                 "WheelHubRearRight", "WheelHubRearLeft"};
const char* const kWheelMeshNames[kWheelCount] = {"CarWheelFrontRight", "CarWheelFrontLeft",
                                                  "CarWheelRearRight", "CarWheelRearLeft"};

::Transform* ChildByName(::Transform* root, std::string_view name) {
    return foundation::BasicFunctions::GetTransformInChildsByName(root, name);
}

bool VirtualButtonHeld(const std::string& name) {
    return ZORCrossPlatformInputManager::ButtonExists(name) && ZORCrossPlatformInputManager::GetButton(name);
}

bool VirtualButtonReleased(const std::string& name) {
    return ZORCrossPlatformInputManager::ButtonExists(name) &&
           ZORCrossPlatformInputManager::GetButtonUp(name);
}

// Rises quickly near 0 and flattens towards 1: 0.4 gives 1 - 0.36 = 0.64.
float CurveFactor(float factor) {
    return 1.0f - (1.0f - factor) * (1.0f - factor);
}

float UnclampedLerp(float from, float to, float value) {
    return (1.0f - value) * from + value * to;
}

}  // namespace

// ---- hooks ----

void CarController::AwakeExtended() {
    VehicleControllerType = cVehicleControllerType::car;
    auto* character = gameObject()->AddComponent<::GenericMainCharacter>();
    character->controllableType = ::GenericMainCharacter::cControllableType::land;
    lastRestorePosition = transform()->position();
    lastRestoreDirection = transform()->forward();
    carAIControl = GetComponent<::CarAIControl>();
    // The easy settings multiply this saved value each frame; multiplying FullTorqueOverAllWheels
    // by itself would compound.
    BaseMaxTorque = FullTorqueOverAllWheels;
    // The parts stay hidden until Load has looked up the wheels; Load shows them as its last step.
    SetPartsEnabled(false);
    if (::Transform* t = ChildByName(transform(), "Lights")) Lights = t->gameObject();
    if (::Transform* t = ChildByName(transform(), "HeadlightLeftSpot")) HeadlightLeftSpot = t->gameObject();
    if (::Transform* t = ChildByName(transform(), "HeadlighRightSpot")) HeadlightRightSpot = t->gameObject();
    Driver = ChildByName(transform(), "Driver");
    Load();
}

void CarController::Update() {
    if (!InGameHudManager::Singleton && showInGameHudManagerWarning) {
        showInGameHudManagerWarning = false;
        Debug::LogWarning(
            "WARNING: There is no InGameHudManager in the scene, you need one to make car controller works");
    }
    Load();
    FindTarget();
    PlayerInputStep();
    if (lockedTo2D && Rigidbody)
        Rigidbody->constraints = static_cast<RigidbodyConstraints>(kLockedTo2DConstraints);
}

// Saves the pose after Update has driven the car, so that ApplyDrive can measure in the next frame
// how far and which way it moved.
void CarController::LateUpdate() {
    prevpos = transform()->position();
    fwd = transform()->forward();
}

// Ends a running boost when the car hits another car. Colliders without a parent car, or belonging
// to this one, leave the boost running.
void CarController::OnCollisionEnter(const ::Collision& collision) {
    if (!boostAllowed || actualBoostTime <= 0.0f || !collision.collider) return;
    ::CarController* other = car::BasicFunctions::GetParentCarController(collision.collider->transform());
    if (!other || other->gameObject() == gameObject()) return;
    Debug::Log("Disable boost for " + gameObject()->name());
    actualBoostTime = 0.0f;
    if (Rigidbody) {
        Rigidbody->SetVelocity(transform()->forward());
        Rigidbody->SetAngularVelocity(Vector3::zero);
    }
}

// ---- public operations ----

void CarController::Move(float steering, float accel, float footbrake, float handbrakeInput) {
    if (!WheelColliders[0]) return;
    UpdateWheelMeshes();
    steering = Mathf::Clamp(steering, -1.0f, 1.0f);
    // The player's single throttle axis arrives as both pedals and the clamps split it by sign:
    // -0.4 becomes accel 0 and footbrake 0.4, 0.7 becomes accel 0.7 and footbrake 0.
    AccelInput = accel = Mathf::Clamp(accel, 0.0f, 1.0f);
    BrakeInput = footbrake = -1.0f * Mathf::Clamp(footbrake, -1.0f, 0.0f);
    handbrakeInput = Mathf::Clamp(handbrakeInput, 0.0f, 1.0f);

    SteerAngle = steering * MaximumSteerAngle;
    WheelColliders[0]->steerAngle = SteerAngle;
    if (WheelColliders[1]) WheelColliders[1]->steerAngle = SteerAngle;

    SteerHelperStep();
    ApplyDrive(accel, footbrake);
    // Comes after the steering assist and the brake have changed the velocity, so the cap has the
    // last word.
    CapSpeed();

    // Every step, so with the handbrake released the rear wheels do not brake at all.
    for (int i = 2; i < kWheelCount; ++i)
        if (WheelColliders[i]) WheelColliders[i]->brakeTorque = handbrakeInput * MaxHandbrakeTorque;

    GearChanging();
    CalculateRevs();
    AddDownForce();
    CheckForWheelSpin();
    // The torque for this step is already on the wheels, so a change to CurrentTorque takes effect
    // in the next step.
    TractionControlStep();
}

void CarController::SetTarget(::Transform* target) {
    Target = target;
    if (!carAIControl) carAIControl = GetComponent<::CarAIControl>();
    if (carAIControl) carAIControl->Driving = true;
}

::Transform* CarController::GetActualTarget() const {
    return Target.get();
}

float CarController::CurrentSpeed() const {
    return Rigidbody ? Rigidbody->velocity().magnitude() * kMetersPerSecondToMph : 0.0f;
}

// Puts the car at its restore point, stops it and repairs it. The lift lets it drop onto its
// wheels instead of starting in the ground: a saved height of 0.5 becomes 2.5.
void CarController::ReloadCarInLastCheckPoint() {
    transform()->SetPosition(lastRestorePosition + kReloadLift * Vector3::up);
    transform()->SetForward(lastRestoreDirection);
    if (Rigidbody) {
        Rigidbody->SetVelocity(Vector3::zero);
        Rigidbody->SetAngularVelocity(Vector3::zero);
    }
    RestoreCar();
}

void CarController::RestoreCar() {
    auto* destructible = GetComponent<::DestructibleObject>();
    if (destructible && destructible->enabled()) destructible->Restore();
    CreateFakeWheels();
    if (WheelsHubs) WheelsHubs->SetActive(true);
    for (auto& wheel : fakeWheelList)
        if (wheel) wheel->SetActive(false);
}

// Swaps the real wheels for loose copies at the same poses. The early return keeps a second call
// from pulling back copies that have already rolled away.
void CarController::DestroyCar() {
    if (GetDestroyed()) return;
    CreateFakeWheels();
    if (WheelsHubs) WheelsHubs->SetActive(false);
    for (int i = 0; i < kWheelCount && i < static_cast<int>(fakeWheelList.size()); ++i) {
        if (!fakeWheelList[i] || !WheelMeshes[i]) continue;
        ::Transform* mesh = WheelMeshes[i]->transform();
        ::Transform* fake = fakeWheelList[i]->transform();
        fakeWheelList[i]->SetActive(true);
        fake->SetPositionAndRotation(mesh->position(), mesh->rotation());
        fake->SetLocalScale(mesh->localScale());
    }
}

// The active state of the hubs object serves as the destroyed flag, so a car without that object
// never counts as destroyed.
bool CarController::GetDestroyed() const {
    return WheelsHubs && !WheelsHubs->activeSelf();
}

// Inactive wheels count as off the ground, so a destroyed car reports true.
bool CarController::GetAllWheelsInTheAir() const {
    for (const auto& wheel : WheelColliders)
        if (wheel && wheel->isActiveAndEnabled() && wheel->isGrounded()) return false;
    return true;
}

void CarController::ForceHit(float hitPower) {
    if (auto* destructible = GetComponent<::DestructibleObject>())
        destructible->Hit(1.0f, hitPower, gameObject()->name());
}

float CarController::GetDamageLevel() const {
    auto* destructible = GetComponent<::DestructibleObject>();
    return destructible && destructible->enabled() ? destructible->GetDamageLevel() : 0.0f;
}

void CarController::EnableBoost() {
    if (boostAllowed) actualBoostTime = boostTime;
}

void CarController::SetSceneTimeType(bool day) {
    if (Lights) Lights->SetActive(!day);
}

void CarController::HideDriver() {
    if (Driver) Driver->gameObject()->SetActive(false);
}

void CarController::SetPartsEnabled(bool enable) {
    if (::Transform* parts = transform()->Find("Parts")) parts->gameObject()->SetActive(enable);
}

// Moves the car on to its next way point and makes the reached one its restore point. A point that
// is not the car's current target is ignored, so points cannot be taken out of order.
void CarController::ChangeWayPoint(::WayPoint* wayPoint) {
    ::CarManager* manager = CarManager::Singleton.get();
    if (!manager || !wayPoint || manager->GetActualWayPointTargetByCarController(this) != wayPoint) return;
    const int count = static_cast<int>(manager->wayPointList.size());
    // Wraps for the next lap: with 4 points, index 3 goes back to 0.
    actualWayPointIndex = (actualWayPointIndex + 1) % count;
    if (::WayPoint* next = manager->GetActualWayPointTargetByCarController(this))
        SetTarget(next->transform());
    const Vector3 at = wayPoint->transform()->position();
    // The height comes from the car, so a marker placed above the road does not raise the restore
    // position.
    lastRestorePosition = Vector3(at.x, transform()->position().y, at.z);
    lastRestoreDirection = wayPoint->GetRealDirection();
}

// ---- set-up and frame steps ----

void CarController::Load() {
    // AwakeExtended and Update both call this, and the flag makes later calls return at once. A
    // wheel that is not found leaves a null collider, which the drive steps test for.
    if (!haveToLoad) return;
    haveToLoad = false;
    if (::Transform* hubs = ChildByName(transform(), "WheelsHubs")) WheelsHubs = hubs->gameObject();
    for (int i = 0; i < kWheelCount; ++i) {
        ::Transform* hub = ChildByName(transform(), kWheelHubNames[i]);
        WheelColliders[i] = hub ? hub->gameObject()->GetComponent<::WheelCollider>() : nullptr;
        if (!WheelColliders[i]) continue;
        WheelEffects[i] = hub->gameObject()->GetComponent<::WheelEffects>();
        if (WheelEffects[i]) WheelEffects[i]->LoadWheelEffects(skidmarkSmokeTemplate.get());
        ::Transform* mesh = ChildByName(hub, kWheelMeshNames[i]);
        WheelMeshes[i] = mesh ? mesh->gameObject() : nullptr;
        if (mesh) {
            WheelMeshLocalRotations[i] = mesh->localRotation();
            WheelMeshLocalPositions[i] = mesh->localPosition();
        }
    }
    // The largest finite float rather than infinity: Move multiplies it by the handbrake input,
    // and 0 times infinity would be NaN.
    MaxHandbrakeTorque = std::numeric_limits<float>::max();
    Rigidbody = GetComponent<::Rigidbody>();
    if (Rigidbody) Rigidbody->SetCenterOfMass(CentreOfMassOffset);
    // Full traction control starts at 0 and lets AdjustTorque build the torque up; a value of 0.25
    // starts at 1875 of 2500.
    CurrentTorque = FullTorqueOverAllWheels * (1.0f - TractionControl);
    SetPartsEnabled(true);
}

// Takes a target from the way point list while none is set. A target given through SetTarget is
// therefore left alone, and a cleared one is replaced in a later frame.
void CarController::FindTarget() {
    ::CarManager* manager = CarManager::Singleton.get();
    if (!manager || manager->wayPointList.empty() || Target) return;
    if (!carAIControl) carAIControl = GetComponent<::CarAIControl>();
    if (carAIControl) carAIControl->CautiousSpeedFactor = 0.5f;
    if (::WayPoint* wayPoint = manager->GetActualWayPointTargetByCarController(this))
        Target = wayPoint->transform();
    if (carAIControl) carAIControl->Driving = true;
}

// Reads the controls and drives the car. With an enabled CarAIControl nothing here runs, not even
// the reload key or the boost timer.
void CarController::PlayerInputStep() {
    auto* driver = GetComponent<::CarAIControl>();
    if (driver && driver->enabled()) return;
    SpecialSpeedMultiplier = 1.0f;
    if (useSuperEasySettings) {
        SlipLimit = 10.0f;
        TopSpeed = superSpeedSettings_maxSpeed;
        MaximumSteerAngle = superSpeedSettings_maximunSteerAngle;
        FullTorqueOverAllWheels = superSpeedSettings_torqueMultiplier * BaseMaxTorque;
        SpecialSpeedMultiplier = superSpeedSettings_speedMultiplier / speedLimiter;
    }
    float steering = 0.0f;
    float throttle = 0.0f;
    ReadPlayerInput(steering, throttle);
    if (CarManager::Singleton && CarManager::Singleton->automaticAcceleration) throttle = 1.0f;
    handbrake = 0.0f;
    if (alternateAxis) std::swap(steering, throttle);
    h = steering;
    v = throttle;

    const KeyCode reloadKey = KeyActionManager::Singleton ? KeyActionManager::Singleton->reloadCharacterKey
                                                          : reloadCharacterKeyCode;
    if (Input::GetKeyDown(reloadKey) || VirtualButtonReleased("ReloadCar")) ReloadCarInLastCheckPoint();
    if (Input::GetKey(handbrakeCharacterKeyCode) || VirtualButtonReleased("HandBrake")) handbrake = 1.0f;

    // Both calls overwrite the velocity and must come before Move, whose cap then trims it: with a
    // cap of 100 mph, about 44.7 m/s, a boost of 100 m/s is cut to 44.7.
    FirstAcceleration(v);
    BoostStep();
    Move(lockedTo2D ? 0.0f : h, v, v, handbrake);
    if (lockedTo2D && manual2DRotationAllowedIn && GetAllWheelsInTheAir() && Rigidbody)
        Rigidbody->SetAngularVelocity(Rigidbody->angularVelocity() +
                                      Vector3(kManual2DSpin * h * Time::deltaTime(), 0.0f, 0.0f));
}

// Both arguments must arrive as 0, because on the on-screen path nothing is written when no button
// is held. Tilt is taken as it is, without the sensitivity factor.
void CarController::ReadPlayerInput(float& steering, float& throttle) const {
    float factor = CarManager::Singleton ? CarManager::Singleton->inputDirectionalSensitivity : 1.0f;
    ::InGameHudManager* hud = InGameHudManager::Singleton.get();
    if (hud) factor *= hud->GetDirectionalSensitibitySliderValue();
    if (hud && hud->mobileControls) {
        if (GameConfiguration::SELECTED_INPUT_INDEX == 1) {
            steering = Input::acceleration().x;
        } else if (GameConfiguration::SELECTED_INPUT_INDEX == 0) {
            if (VirtualButtonHeld("Left"))
                steering = -factor * directionalInputSentitity;
            else if (VirtualButtonHeld("Right"))
                steering = factor * directionalInputSentitity;
        }
        if (VirtualButtonHeld("Accel"))
            throttle = 1.0f;
        else if (VirtualButtonHeld("Brake"))
            throttle = -1.0f;
        return;
    }
    steering = factor * Input::GetAxis("Horizontal");
    throttle = factor * Input::GetAxis("Vertical");
}

// Sets the launch speed on the first forward throttle and then switches itself off. The force
// field is used as a speed in m/s along the nose.
void CarController::FirstAcceleration(float throttle) {
    if (throttle <= 0.0f || !firstAccelerationAllowed) return;
    firstAccelerationAllowed = false;
    if (Rigidbody) Rigidbody->SetVelocity(transform()->forward() * firstAccelerationForce);
}

// Replaces the velocity rather than adding to it, so sideways and falling motion are lost while a
// boost lasts. The timer keeps counting below 0, and such a value means no boost.
void CarController::BoostStep() {
    if (!boostAllowed) return;
    if (actualBoostTime > 0.0f && Rigidbody) Rigidbody->SetVelocity(transform()->forward() * boostForce);
    actualBoostTime -= Time::deltaTime();
}

// ---- the drive step ----

void CarController::UpdateWheelMeshes() {
    for (int i = 0; i < kWheelCount; ++i) {
        if (!WheelColliders[i] || !WheelMeshes[i]) continue;
        Vector3 position;
        Quaternion rotation;
        WheelColliders[i]->GetWorldPose(position, rotation);
        ::Transform* mesh = WheelMeshes[i]->transform();
        mesh->SetPosition(position);
        if (!std::isnan(rotation.x)) mesh->SetRotation(rotation);
    }
}

bool CarController::WheelsReady() const {
    for (const auto& wheel : WheelColliders)
        if (!wheel) return false;
    return true;
}

// Turns the velocity along with the nose so the car slides less in a bend. A heading change from
// 40 to 43 degrees with SteerHelper 0.5 turns the velocity by 1.5 degrees and keeps its length.
void CarController::SteerHelperStep() {
    if (!WheelsReady() || !Rigidbody) return;
    for (const auto& wheel : WheelColliders) {
        WheelHit hit;
        wheel->GetGroundHit(hit);
        // Returning here also keeps the old heading, so if the car turned 10 degrees or more in
        // flight, the first grounded step just records the new one.
        if (hit.normal == Vector3::zero) return;  // no assist while a wheel is off the ground
    }
    const float heading = transform()->eulerAngles().y;
    if (std::fabs(OldRotation - heading) < kSteerHelperMaxTurn) {
        const float turn = (heading - OldRotation) * SteerHelper;
        Rigidbody->SetVelocity(Quaternion::AngleAxis(turn, Vector3::up) * Rigidbody->velocity());
    }
    OldRotation = heading;
}

// Sets motor and brake torque. The footbrake slows a car that rolls forward fast enough and drives
// it backwards otherwise, so holding one pedal stops the car and then reverses it.
void CarController::ApplyDrive(float accel, float footbrake) {
    newpos = transform()->position();
    movement = newpos - prevpos;
    // A standing car gives a dot product of 0 and counts as moving forward, so it takes this
    // branch too.
    const bool superBrake = footbrake > 0.0f && Vector3::Dot(fwd, movement) >= 0.0f;
    if (superBrake) {
        // Fades the velocity itself on top of the wheel brakes: SuperBrakeSpeed 2 with a 0.02 s
        // frame removes 4 percent per step.
        if (Rigidbody)
            Rigidbody->SetVelocity(
                Vector3::Lerp(Rigidbody->velocity(), Vector3::zero, SuperBrakeSpeed * Time::deltaTime()));
        // The ceiling traction control climbs back to; an unbounded value would stay unbounded
        // while every driven wheel slips and turn a zero throttle into NaN torque.
        CurrentTorque = FullTorqueOverAllWheels;
        for (const auto& wheel : WheelColliders)
            if (wheel) SetMotorActualTorque(wheel.get(), 0.0f);
    } else {
        // CurrentTorque is the total for the car: 2500 gives 1250 to each of two driven wheels or
        // 625 to each of four.
        switch (carDriveType) {
            case CarDriveType::FrontWheelDrive:
                for (int i = 0; i < 2; ++i)
                    SetMotorActualTorque(WheelColliders[i].get(), accel * CurrentTorque / 2.0f);
                break;
            case CarDriveType::RearWheelDrive:
                for (int i = 2; i < 4; ++i)
                    SetMotorActualTorque(WheelColliders[i].get(), accel * CurrentTorque / 2.0f);
                break;
            case CarDriveType::FourWheelDrive:
                for (int i = 0; i < 4; ++i)
                    SetMotorActualTorque(WheelColliders[i].get(), accel * CurrentTorque / 4.0f);
                break;
        }
    }
    const bool rollingForward =
        Rigidbody && CurrentSpeed() > kBrakeMinSpeed &&
        Vector3::Angle(transform()->forward(), Rigidbody->velocity()) < kBrakeMaxAngle;
    for (const auto& wheel : WheelColliders) {
        if (!wheel) continue;
        if (rollingForward) {
            // Move later replaces the rear wheels' value with the handbrake torque, so the
            // footbrake works through the front pair.
            wheel->brakeTorque = BrakeTorque * footbrake;
        } else if (footbrake > 0.0f) {
            // The brake has to let go before the reverse torque can turn the wheel.
            wheel->brakeTorque = 0.0f;
            SetMotorActualTorque(wheel.get(), -ReverseTorque * footbrake);
        }
    }
}

// Motor torque is written here and nowhere else in the class. NaN becomes 0 before the clamp,
// since it compares false with both limits and could pass through. A wheel past maxRPM in either
// direction then gets a torque against its spin: at 3100 rpm with a limit of 3000 it receives
// -200, whatever was asked for.
void CarController::SetMotorActualTorque(::WheelCollider* wheel, float torque) const {
    if (!wheel) return;
    if (std::isnan(torque)) torque = 0.0f;
    torque = Mathf::Clamp(torque, -kMaxWheelTorque, kMaxWheelTorque);
    if (wheel->rpm() > maxRPM)
        torque = -autoTorqueToMatchRPM;
    else if (wheel->rpm() < -maxRPM)
        torque = autoTorqueToMatchRPM;
    wheel->motorTorque = torque;
}

// Shortens the velocity to the cap and keeps its direction; falling speed counts as well. A cap of
// 60 means 26.8 m/s in mph but 16.7 m/s in km/h.
void CarController::CapSpeed() {
    if (!Rigidbody) return;
    const float perUnit = MetersPerSecondToUnit();
    const Vector3 velocity = Rigidbody->velocity();
    if (velocity.magnitude() * perUnit > MaxSpeed())
        Rigidbody->SetVelocity(velocity.normalized() * (MaxSpeed() / perUnit));
}

float CarController::SpeedRatio() const {
    if (MaxSpeed() == 0.0f || !Rigidbody) return 0.0f;
    // The speed in the cap's own unit: against a cap in km/h a speed in mph would top out in a middle gear.
    return std::fabs(Rigidbody->velocity().magnitude() * MetersPerSecondToUnit() / MaxSpeed());
}

float CarController::MetersPerSecondToUnit() const {
    return SpeedType == SpeedType::KPH ? kMetersPerSecondToKph : kMetersPerSecondToMph;
}

// Divides the speed range into equal bands and shifts at most one gear per step. With 5 gears,
// gear 2 covers 0.4 to 0.6 of the cap, so a ratio of 0.65 shifts up to 3 and 0.35 down to 1.
void CarController::GearChanging() {
    const float ratio = SpeedRatio();
    const float width = 1.0f / static_cast<float>(NoOfGears);
    const float upLimit = width * static_cast<float>(GearNum + 1);
    const float downLimit = width * static_cast<float>(GearNum);
    if (GearNum > 0 && ratio < downLimit) --GearNum;
    if (ratio > upLimit && GearNum < NoOfGears - 1) ++GearNum;
    CalculateGearFactor();
}

// Tracks how far the speed is through the current gear's band, smoothed over time. In gear 3 of 5,
// a ratio of 0.65 lies between 0.6 and 0.8 and gives a target of 0.25.
void CarController::CalculateGearFactor() {
    const float ratio = SpeedRatio();
    const float width = 1.0f / static_cast<float>(NoOfGears);
    const float target = Mathf::InverseLerp(width * static_cast<float>(GearNum),
                                            width * static_cast<float>(GearNum + 1), ratio);
    GearFactor = Mathf::Lerp(GearFactor, target, kGearFactorSpeed * Time::deltaTime());
}

// GearFactor picks a point between two bounds that depend on the gear. For gear 2 of 5 and
// RevRangeBoundary 1, low is 0.64 and high is 1, so a GearFactor of 0.5 gives 0.82.
void CarController::CalculateRevs() {
    const float gear = static_cast<float>(GearNum) / static_cast<float>(NoOfGears);
    const float low = UnclampedLerp(0.0f, RevRangeBoundary, CurveFactor(gear));
    const float high = UnclampedLerp(RevRangeBoundary, 1.0f, gear);
    Revs = UnclampedLerp(low, high, GearFactor);
}

// Pushes along the car's own down direction, which also holds it on banked road. The force grows
// with speed: Downforce 100 at 20 m/s gives 2000.
void CarController::AddDownForce() {
    if (!WheelsHubs || !WheelsHubs->activeSelf() || !WheelColliders[0]) return;
    ::Rigidbody* body = WheelColliders[0]->attachedRigidbody();
    if (!body) return;
    body->AddForce(-transform()->up() * Downforce * body->velocity().magnitude());
}

// A wheel starts its skid sound only while no wheel is playing one, so a four-wheel skid is heard
// once. When that wheel grips again its sound stops, and another slipping wheel can take over.
void CarController::CheckForWheelSpin() {
    for (int i = 0; i < kWheelCount; ++i) {
        if (!WheelColliders[i] || !WheelEffects[i]) continue;
        WheelHit hit;
        WheelColliders[i]->GetGroundHit(hit);
        if (std::fabs(hit.forwardSlip) >= kSpinForwardSlip || std::fabs(hit.sidewaysSlip) >= SlipLimit) {
            WheelEffects[i]->EmitTyreSmoke();
            if (!AnySkidSoundPlaying()) WheelEffects[i]->PlayAudio();
            continue;
        }
        if (WheelEffects[i]->PlayingAudio) WheelEffects[i]->StopAudio();
    }
}

bool CarController::AnySkidSoundPlaying() const {
    for (const auto& effects : WheelEffects)
        if (effects && effects->PlayingAudio) return true;
    return false;
}

void CarController::TractionControlStep() {
    int first = 0;
    int last = kWheelCount;
    if (carDriveType == CarDriveType::FrontWheelDrive) last = 2;
    if (carDriveType == CarDriveType::RearWheelDrive) first = 2;
    for (int i = first; i < last; ++i) {
        if (!WheelColliders[i]) continue;
        WheelHit hit;
        WheelColliders[i]->GetGroundHit(hit);
        AdjustTorque(hit.forwardSlip);
    }
}

// Runs once per driven wheel: with four gripping wheels and TractionControl 1 the torque climbs by
// 40 per step and needs 63 steps from 0 to 2500. The test against 0 ends the fall, since a value
// that has just dropped below 0 is raised again by the next call.
void CarController::AdjustTorque(float forwardSlip) {
    if (forwardSlip >= SlipLimit && CurrentTorque >= 0.0f) {
        CurrentTorque -= kTractionStep * TractionControl;
        return;
    }
    CurrentTorque += kTractionStep * TractionControl;
    if (CurrentTorque > FullTorqueOverAllWheels) CurrentTorque = FullTorqueOverAllWheels;
}

// Builds the loose wheels once and leaves them hidden; a filled list makes later calls return.
// They are copies of the front right mesh, and DestroyCar gives each one the pose and scale of the
// wheel it replaces.
void CarController::CreateFakeWheels() {
    if (!fakeWheelList.empty() || !WheelMeshes[0]) return;
    ::GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists("_FAKE_WHEELS");
    for (int i = 0; i < kWheelCount; ++i) {
        ::GameObject* wheel = Object::Instantiate(WheelMeshes[0].get());
        if (!wheel->GetComponent<::Rigidbody>()) wheel->AddComponent<::Rigidbody>();
        if (!wheel->GetComponent<::Collider>()) wheel->AddComponent<::WheelCollider>();
        wheel->transform()->SetParent(container->transform(), true);
        wheel->SetActive(false);
        fakeWheelList.push_back(wheel);
    }
}
