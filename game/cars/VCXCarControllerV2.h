/*
 * Runs a four-wheel car from player input to wheels, sounds, lights and on-screen dials. Pedals
 * and steering from keys, on-screen controls or tilt end up in the shared input fields, DrivePedal
 * picks the pedal that drives the engine, and the wheel colliders take the resulting motor and
 * brake torque. The public fields are the shared state: scene data is set before the first frame,
 * and live values such as speed, gear and timers are rewritten while the car runs. Work that spans
 * several frames, such as starting or changing gear, is a Routine, and flags show that it is under
 * way.
 */
#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Only Ref and raw pointers name these types here, so forward declarations are enough. A source
// file that touches their members has to include the real headers, as the tests do.
class AudioClip;
class AudioSource;
class ExplosiveObject;
class FPSPlayer;
class GameObject;
class Light;
class RectTransform;
class Rigidbody;
class Texture;
class Transform;
class VCXDashboardInputs;
class VCXTolvController;
class VCXUIController;
class WheelCollider;

// Driving model of a player car on four wheel colliders.
class VCXCarControllerV2 : public ::Behaviour {
  public:
    enum class MobileGUIType { UIController, TolvController };
    enum class DashboardType { UIDashboard, TolvDashboard };
    enum class WheelType { FWD, RWD, AWD };

    Ref<::Rigidbody> rigid;
    bool mobileController = false;
    ::VCXCarControllerV2::MobileGUIType _mobileControllerType =
        ::VCXCarControllerV2::MobileGUIType::UIController;
    bool AIController = false;
    bool dashBoard = false;
    ::VCXCarControllerV2::DashboardType _dashboardType = ::VCXCarControllerV2::DashboardType::UIDashboard;
    bool useAccelerometerForSteer = false;
    // Gives way to tilt: with useAccelerometerForSteer set, the next interface pass clears this
    // flag.
    bool steeringWheelControl = false;
    // Factor from the device's sideways tilt to steerInput: a tilt of 0.25 gives 0.25 × 2 = 0.5.
    float gyroTiltMultiplier = 2.0f;
    bool demoGUI = false;
    bool autoFindButtons = true;
    Ref<::VCXTolvController> gasPedal;
    Ref<::VCXTolvController> brakePedal;
    Ref<::VCXTolvController> leftArrow;
    Ref<::VCXTolvController> rightArrow;
    Ref<::VCXTolvController> handbrakeGui;
    Ref<::VCXTolvController> boostGui;
    Ref<::VCXUIController> gasPedalUI;
    Ref<::VCXUIController> brakePedalUI;
    Ref<::VCXUIController> leftArrowUI;
    Ref<::VCXUIController> rightArrowUI;
    Ref<::VCXUIController> handbrakeUI;
    Ref<::VCXUIController> boostUI;
    Ref<::VCXUIController> rearview;
    Ref<::VCXUIController> hornui;
    Ref<::GameObject> rearbutGui;
    Ref<::GameObject> horclaxon;
    Ref<::Transform> FrontLeftWheelTransform;
    Ref<::Transform> FrontRightWheelTransform;
    Ref<::Transform> RearLeftWheelTransform;
    Ref<::Transform> RearRightWheelTransform;
    Ref<::WheelCollider> FrontLeftWheelCollider;
    Ref<::WheelCollider> FrontRightWheelCollider;
    Ref<::WheelCollider> RearLeftWheelCollider;
    Ref<::WheelCollider> RearRightWheelCollider;
    std::vector<Ref<::WheelCollider>> allWheelColliders;
    std::vector<Ref<::Transform>> ExtraRearWheelsTransform;
    std::vector<Ref<::WheelCollider>> ExtraRearWheelsCollider;
    bool applyEngineTorqueToExtraRearWheelColliders = false;
    Ref<::Transform> SteeringWheel;
    ::VCXCarControllerV2::WheelType _wheelTypeChoise = ::VCXCarControllerV2::WheelType::RWD;
    Ref<::Transform> COM;
    bool canControl = true;
    bool canEngineStall = true;
    bool engineRunning = false;
    bool autoReverse = true;
    bool automaticGear = true;
    bool canGoReverseNow = false;
    // Torque factor by speed, one curve per gear.
    std::vector<AnimationCurve> engineTorqueCurve;
    // Needs one entry per gear, as engineTorqueCurve does. Tables shorter than totalGears are
    // filled up at the start, with a single warning for both.
    std::vector<float> gearSpeed;
    float engineTorque = 2500.0f;
    float maxEngineRPM = 8000.0f;
    float minEngineRPM = 1000.0f;
    // The lock in force now, not a constant. It falls in a straight line with speed down to
    // highspeedsteerAngle: 40 at rest, 23 at speed 40, and 6 from speed 80 on.
    float steerAngle = 40.0f;
    float highspeedsteerAngle = 6.0f;
    float highspeedsteerAngleAtspeed = 80.0f;
    float speed = 0.0f;
    float brake = 4000.0f;
    // The motor cuts off here, but spin stored in the driven wheels can carry the car slightly
    // past it.
    float maxspeed = 220.0f;
    bool useDifferential = true;
    float differentialRatioRight = 0.0f;
    float differentialRatioLeft = 0.0f;
    float differentialDifference = 0.0f;
    // Seconds spent tipped over. Separate tilts add up, and only a recovery sets it back to 0, so
    // 2 s now and just over 1 s later are enough for the three-second limit.
    float resetTime = 0.0f;
    float defSteerAngle = 0.0f;
    // Counts from 0, so with six gears the top one is 5.
    int currentGear = 0;
    int totalGears = 6;
    // True for the half second of a gear change. The gas is taken away meanwhile, and currentGear
    // keeps the old gear until the end.
    bool changingGear = false;
    float _rotationValueFL = 0.0f;
    float _rotationValueFR = 0.0f;
    float _rotationValueRL = 0.0f;
    float _rotationValueRR = 0.0f;
    std::vector<float> rotationValueExtra;
    // Swaps the roles of the pedals: the brake input then drives the engine backwards and no
    // longer brakes.
    bool reversing = false;
    // Lasts about two seconds, while engineRunning turns true after one, so both flags are true
    // during the second half of a start.
    bool engineStarting = false;
    Ref<::AudioSource> engineStartSound;
    Ref<::AudioSource> engineSoundOn;
    Ref<::AudioSource> engineSoundOff;
    Ref<::AudioSource> gearShiftingSound;
    Ref<::AudioSource> crashSound;
    Ref<::AudioSource> windSound;
    Ref<::AudioSource> brakeSound;
    Ref<::AudioSource> skidSound;
    Ref<::AudioClip> engineStartClip;
    Ref<::AudioClip> engineClipOn;
    Ref<::AudioClip> engineClipOff;
    Ref<::AudioClip> windClip;
    Ref<::AudioClip> brakeClip;
    Ref<::AudioClip> asphaltSkidClip;
    std::vector<Ref<::AudioClip>> gearShiftingClips;
    std::vector<Ref<::AudioClip>> crashClips;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 1.0f;
    float maxGearShiftingSoundVolume = 1.0f;
    float maxCrashSoundVolume = 1.0f;
    float maxWindSoundVolume = 1.0f;
    float maxBrakeSoundVolume = 1.0f;
    Ref<::GameObject> allAudioSources;
    Ref<::GameObject> allContactParticles;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float clutchInput = 0.0f;
    float handbrakeInput = 0.0f;
    float fuelInput = 1.0f;
    float boostInput = 1.0f;
    float engineRPM = 0.0f;
    Ref<::VCXDashboardInputs> UIInputs;
    Ref<::RectTransform> RPMNeedle;
    Ref<::RectTransform> KMHNeedle;
    Ref<::GameObject> RPMNeedleTolv;
    Ref<::GameObject> KMHNeedleTolv;
    Ref<::GameObject> chassis;
    float chassisVerticalLean = 4.0f;
    float chassisHorizontalLean = 4.0f;
    float horizontalLean = 0.0f;
    float verticalLean = 0.0f;
    bool lightnightcaron = false;
    std::vector<Ref<::Light>> headLights;
    std::vector<Ref<::Light>> brakeLights;
    float steeringWheelMaximumsteerAngle = 180.0f;
    float steeringWheelGuiScale = 256.0f;
    float _steeringWheelGuiScale = 0.0f;
    float steeringWheelXOffset = 30.0f;
    float steeringWheelYOffset = 30.0f;
    Vector2 steeringWheelPivotPos;
    // Degrees per second at which the released wheel returns to straight: from 90 degrees it takes
    // 0.45 s.
    float steeringWheelResetPosspeed = 200.0f;
    Ref<::Texture> steeringWheelTexture;
    // Negative is clockwise. Divided by steeringWheelMaximumsteerAngle with the sign turned, it
    // gives steerInput: -90 of 180 steers 0.5 to the right.
    float steeringWheelsteerAngle = 0.0f;
    bool steeringWheelIsTouching = false;
    Rect steeringWheelTextureRect;
    Vector2 steeringWheelWheelCenter;
    float steeringWheelOldAngle = 0.0f;
    int touchId = -1;
    Vector2 touchPos;
    Ref<::GameObject> playerObj;
    Ref<::FPSPlayer> fps;
    // Collision freeze counters of the driven and of a parked car.
    int touch = 0;
    int touch2 = 0;
    float massfloat = 0.0f;
    // The stored parked position and Euler angles.
    Vector3 carpos;
    Vector3 carrot;
    Ref<::ExplosiveObject> explosive;
    bool ABS = true;
    bool ASR = true;
    bool runcar = false;
    bool repairon = false;
    // Nonzero while a refused repair shows its message. Further presses in that time neither raise
    // it nor prolong the message.
    int repairicon = 0;
    bool playsound = false;
    // Cleared on every car by the selection screen.
    bool runEngineAtAwake = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnGUI() override;

    // Returns at once with engineStarting set; the engine itself runs only about a second of
    // frames later.
    void StartEngine1();
    // Acts as a toggle, but does nothing while a start is under way.
    void KillOrStartEngine();
    void soundoff();
    void ApplySteering(::WheelCollider* wheel);
    Routine StartEngine();
    Routine ChangingGear(int gear);

    // The clutch-side wheel speed, in speed units, from the front wheels.
    float WheelSpeed() const;
    // The pedal that drives the engine: the brake while reversing, else the gas.
    float DrivePedal() const { return reversing ? brakeInput : gasInput; }

  private:
    // After two seconds, disables this component if the car has a VCXEnterExitCar whose getincar
    // is false. A car without that component stays enabled.
    Routine SwitchOffWhenParked();
    void ValidateGears();
    void FindButtons();
    void CreateSounds();
    void ButtonInput();
    void TiltInput();
    void SteeringWheelInput();
    void ShowOnScreenControls();
    void DrawTestPanel();
    void KeyboardInput();
    void Engine();
    void ApplyMotorTorque(::WheelCollider* wheel, float torque, bool leftSide);
    void Brakes();
    void ApplyBrakeTorque(::WheelCollider* wheel, float torque);
    void ShowRearButton(bool show);
    void Differential();
    void GearBox();
    void Lights();
    void Sounds();
    void WheelVisuals();
    void PlaceWheel(::WheelCollider* collider, ::Transform* visual, float& rotationValue, bool steers);
    void BodyLean();
    bool HasWheels() const;
    // Costs 1000 and restores hitPoints to initialhitpoints. Nothing is paid at full health or
    // when the player has no campaign object.
    void Repair();
    Routine RepairMessage(bool done);
    Routine RepairWindow();
    // Rights a slow car after three seconds on its roof, side or nose and lifts it clear of the
    // ground. A lean of 50 degrees either way does not count, including one that reads as 310.
    void FlipRecovery();
    bool RecoverWhenTipped(float angle);
    void GroundCheck();
    Routine DrivenCrashFreeze();
    Routine ParkedPush();

    bool antiLockAllowed_ = true;
};
