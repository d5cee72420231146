/*
 * Turns keys, pedals, tilt or an on-screen wheel into steering, motor torque and brake torque on a
 * car's wheel colliders, and keeps its sounds, lights, wheel models, repair and recovery in step.
 * Start gathers the parts and saves the values that later code changes. Update reads input and
 * sets clutch and gear, and FixedUpdate feeds them to the physics. Both share the input fields,
 * speed, reversing and currentGear, so each works with what the other left last. Timed steps such
 * as cranking, shifting and crash handling run as routines that raise a flag or counter while they
 * wait.
 */
#include "game/cars/VCXCarControllerV2.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUIContent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXAICarController.h"
#include "game/cars/VCXCreateAudioSource.h"
#include "game/cars/VCXDashboardInputs.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/cars/VCXTolvController.h"
#include "game/cars/VCXUIController.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_ENUM(VCXCarControllerV2::MobileGUIType, "UIController", "TolvController");
REGISTER_ENUM(VCXCarControllerV2::DashboardType, "UIDashboard", "TolvDashboard");
REGISTER_ENUM(VCXCarControllerV2::WheelType, "FWD", "RWD", "AWD");
REGISTER_COMPONENT(VCXCarControllerV2, Behaviour) {
    FIELDS(rigid, mobileController, _mobileControllerType, AIController, dashBoard, _dashboardType,
           useAccelerometerForSteer, steeringWheelControl, gyroTiltMultiplier, demoGUI, autoFindButtons,
           gasPedal, brakePedal, leftArrow, rightArrow, handbrakeGui, boostGui, gasPedalUI, brakePedalUI,
           leftArrowUI, rightArrowUI, handbrakeUI, boostUI, rearview, hornui, rearbutGui, horclaxon,
           FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform,
           FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider,
           allWheelColliders, ExtraRearWheelsTransform, ExtraRearWheelsCollider,
           applyEngineTorqueToExtraRearWheelColliders, SteeringWheel, _wheelTypeChoise, COM, canControl,
           canEngineStall, engineRunning, autoReverse, automaticGear, canGoReverseNow, engineTorqueCurve,
           gearSpeed, engineTorque, maxEngineRPM, minEngineRPM, steerAngle, highspeedsteerAngle,
           highspeedsteerAngleAtspeed, speed, brake, maxspeed, useDifferential, differentialRatioRight,
           differentialRatioLeft, differentialDifference, resetTime, defSteerAngle, currentGear, totalGears,
           changingGear, _rotationValueFL, _rotationValueFR, _rotationValueRL, _rotationValueRR,
           rotationValueExtra, reversing, engineStarting, engineStartSound, engineSoundOn, engineSoundOff,
           gearShiftingSound, crashSound, windSound, brakeSound, skidSound, engineStartClip, engineClipOn,
           engineClipOff, windClip, brakeClip, asphaltSkidClip, gearShiftingClips, crashClips,
           minEngineSoundPitch, maxEngineSoundPitch, minEngineSoundVolume, maxGearShiftingSoundVolume,
           maxCrashSoundVolume, maxWindSoundVolume, maxBrakeSoundVolume, allAudioSources, allContactParticles,
           gasInput, brakeInput, steerInput, clutchInput, handbrakeInput, fuelInput, boostInput, engineRPM,
           UIInputs, RPMNeedle, KMHNeedle, RPMNeedleTolv, KMHNeedleTolv, chassis, chassisVerticalLean,
           chassisHorizontalLean, horizontalLean, verticalLean, lightnightcaron, headLights, brakeLights,
           steeringWheelMaximumsteerAngle, steeringWheelGuiScale, _steeringWheelGuiScale,
           steeringWheelXOffset, steeringWheelYOffset, steeringWheelPivotPos, steeringWheelResetPosspeed,
           steeringWheelTexture, steeringWheelsteerAngle, steeringWheelIsTouching, steeringWheelTextureRect,
           steeringWheelWheelCenter, steeringWheelOldAngle, touchId, touchPos, playerObj, fps, touch, touch2,
           massfloat, carpos, carrot, explosive, ABS, ASR, runcar, repairon, repairicon, playsound,
           runEngineAtAwake);
    METHODS(StartEngine1, KillOrStartEngine, soundoff, StartEngine, ChangingGear);
}

namespace {

constexpr float kCarFixedStep = 0.02f;
constexpr float kMaxAngularVelocity = 5.0f;
constexpr float kParkedRunTime = 2.0f;       // seconds a parked car runs its model after the scene starts
// At 10 metres per second the car's speed reads 30; gear speeds, limits and recovery thresholds
// are compared in this unit.
constexpr float kSpeedPerMetre = 3.0f;       // speed units per metre per second
constexpr float kWheelSpeedDivisor = 3.25f;  // front-wheel rpm × radius to speed units
constexpr float kTopRpmMargin = 1.25f;  // the engine reaches its top revolutions at 1.25 × the gear's speed
constexpr float kRpmNoise = 50.0f;
constexpr float kStallFraction = 0.5f;  // of the idle revolutions
constexpr float kWheelSpinCutRpm = 3000.0f;
constexpr float kMaxReverseSpeed = 55.0f;
constexpr float kSlipLimit = 0.35f;  // traction control and anti-lock act above this forward slip
constexpr float kHandbrakeFactor = 1.25f;
constexpr float kPedalThreshold = 0.1f;
constexpr float kFullBrake = 0.9f;
constexpr float kDifferentialSpan = 50.0f;
constexpr float kDifferentialBias = 5.0f;
constexpr float kUpshiftMargin = 1.1f;
constexpr float kDownshiftMargin = 0.9f;
constexpr float kGearChangeTime = 0.5f;
constexpr float kEngineCrankTime = 1.0f;  // starting, before it runs; then as long again still starting
constexpr float kMaxBoost = 1.5f;
constexpr float kLeanLimit = 3.0f;
constexpr float kComSinkSpeed = 120.0f;
constexpr float kRollDegreesPerRpm = 6.0f;  // degrees per second per rpm
constexpr float kBrakeSoundRpm = 50.0f;
constexpr float kDefaultGearSpeed = 40.0f;
constexpr float kWheelDeadZone = 20.0f;  // pixels from the on-screen wheel's centre
constexpr int kRepairPrice = 1000;
constexpr float kRepairWindow = 0.1f;
constexpr float kRepairMessageTime = 1.0f;
// Found by its place among the car's children, so reordering them changes which object a repair
// hides.
constexpr int kSmokeChild = 8;  // the smoke the health component shows on a badly damaged car
constexpr float kRecoverySpeed = 5.0f;
constexpr float kTippedMin = 60.0f;  // degrees; the car lies on its side strictly between these
constexpr float kTippedMax = 300.0f;
constexpr float kRecoveryTime = 3.0f;
constexpr float kRecoveryLift = 10.0f;
constexpr float kDrivenCrashFreeze = 1.0f;
constexpr float kParkedPushTime = 5.0f;
constexpr float kPushedMass = 100.0f;

struct RepairTexts {
    SystemLanguage language;
    const char* done;
    // The trailing underscore is needed because short is a C++ keyword.
    const char* short_;
};

constexpr RepairTexts kRepairTexts[] = {
    {SystemLanguage::English, "<color=orange>money\n-1.000</color>", "<color=red>need\n1.000</color>"},
    {SystemLanguage::French, "<color=orange>argent\n-1.000</color>", "<color=red>manque\n1.000</color>"},
    {SystemLanguage::Italian, "<color=orange>i soldi\n-1.000</color>", "<color=red>manca\n1.000</color>"},
    {SystemLanguage::German, "<color=orange>Geld\n-1.000</color>", "<color=red>fehlt\n1.000</color>"},
    {SystemLanguage::Spanish, "<color=orange>dinero\n-1.000</color>", "<color=red>faltan\n1.000</color>"},
    {SystemLanguage::Portuguese, "<color=orange>dinheiro\n-1.000</color>", "<color=red>falta\n1.000</color>"},
    {SystemLanguage::Russian, "<color=orange>Деньги\n-1.000</color>", "<color=red>не хватает\n1.000</color>"},
    {SystemLanguage::ChineseSimplified, "<color=orange>钱\n-1.000</color>", "<color=red>缺乏\n1.000</color>"},
};

const char* RepairText(bool done) {
    const SystemLanguage language = Application::systemLanguage();
    for (const RepairTexts& t : kRepairTexts)
        if (t.language == language) return done ? t.done : t.short_;
    // A language missing from the table gets the first row, so English has to stay first.
    return done ? kRepairTexts[0].done : kRepairTexts[0].short_;
}

}  // namespace

// ---- hooks ----

void VCXCarControllerV2::Awake() {
    // The AI flag counts only when the AI component is there; otherwise Update would skip the
    // player's input and nobody would steer.
    if (!GetComponent<VCXAICarController>()) AIController = false;
}

void VCXCarControllerV2::Start() {
    rigid = GetComponent<Rigidbody>();
    // The physics step belongs to the whole scene, so starting one car changes it for all bodies.
    Time::SetFixedDeltaTime(kCarFixedStep);
    if (rigid) rigid->maxAngularVelocity = kMaxAngularVelocity;
    // Emptied before filling, so wheels saved with the scene are not listed twice.
    allWheelColliders.clear();
    for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) allWheelColliders.push_back(w);
    // One angle for each extra collider, set to zero. WheelVisuals uses the collider's index here,
    // so the collider list must not grow later without this one.
    rotationValueExtra.assign(ExtraRearWheelsCollider.size(), 0.0f);
    // Engine overwrites steerAngle as speed changes, so the full angle is kept here as the
    // starting point for each step.
    defSteerAngle = steerAngle;
    ValidateGears();
    if (!HasWheels())
        Debug::LogWarning("VCXCarControllerV2 on \"" + gameObject()->name() +
                          "\": a front or rear wheel collider is missing; the car will not drive");
    for (const char* holder : {"All Audio Sources", "All Contact Particles"}) {
        GameObject* go = GameObject::Create(holder);
        go->transform()->SetParent(transform(), false);
        (std::string(holder) == "All Audio Sources" ? allAudioSources : allContactParticles) = go;
    }
    if (dashBoard) {
        UIInputs = FindObjectOfType<VCXDashboardInputs>();
        if (!UIInputs) {
            Debug::LogError("VCXCarControllerV2: no VCXDashboardInputs found in the scene");
            // With no needles to move, the dashboard is turned off for this car after one error.
            dashBoard = false;
        } else {
            UIInputs->GetNeedles();
            if (_dashboardType == DashboardType::TolvDashboard) {
                RPMNeedleTolv = UIInputs->RPMNeedleTolv;
                KMHNeedleTolv = UIInputs->KMHNeedleTolv;
            } else {
                RPMNeedle = UIInputs->RPMNeedleUI;
                KMHNeedle = UIInputs->KMHNeedleUI;
            }
        }
    }
    if (autoFindButtons && mobileController) FindButtons();
    CreateSounds();
    // A player set in the scene wins; the main camera's player is only a fallback. Without one fps
    // may stay empty, which is why repair, headlights, ground checks and crashes test it.
    if (!playerObj) {
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (auto* control = cam->GetComponent<CameraControl>()) playerObj = control->playerObj;
    }
    if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    explosive = GetComponent<ExplosiveObject>();
    // Saved for ParkedPush, which makes the car light for a while and then puts this mass back.
    if (rigid) massfloat = rigid->mass;
    StartRoutine(SwitchOffWhenParked());
}

void VCXCarControllerV2::Update() {
    // A car nobody controls gets its pedals zeroed and boost set to the neutral 1, and skips the
    // rest of the frame. FixedUpdate still runs, so Engine sees the zeros.
    if (!canControl) {
        gasInput = 0.0f;
        brakeInput = 0.0f;
        boostInput = 1.0f;
        return;
    }
    // For an AI car the input fields are left as they are, so its controller can fill them;
    // steering and the steps below still use them.
    if (!AIController) {
        if (mobileController) {
            ButtonInput();
            TiltInput();
            if (steeringWheelControl) SteeringWheelInput();
        } else {
            KeyboardInput();
        }
    }
    ApplySteering(FrontLeftWheelCollider.get());
    ApplySteering(FrontRightWheelCollider.get());
    Lights();
    Repair();
    FlipRecovery();
    Sounds();
    GroundCheck();
    if (chassis) BodyLean();
    // Runs after input, so the clutch follows this frame's pedal; the next physics step uses the
    // result.
    GearBox();
    WheelVisuals();
}

void VCXCarControllerV2::FixedUpdate() {
    // The steps below read wheels and body without checking each one, so all four main colliders
    // and the body must exist.
    if (!HasWheels() || !rigid) return;
    // The order matters: Engine decides reversing, which Brakes needs to tell a brake pedal from a
    // reverse throttle. Differential comes last, so its ratios count in the next step's torque.
    Engine();
    Brakes();
    Differential();
}

// ---- operations ----

void VCXCarControllerV2::StartEngine1() {
    // Starts the engine without looking at its state, unlike KillOrStartEngine.
    StartRoutine("StartEngine", StartEngine());
}

// Stops a running engine or starts a stopped one. While engineStarting is set it does neither, so
// repeated presses during the two seconds of starting cannot stack routines.
void VCXCarControllerV2::KillOrStartEngine() {
    if (engineRunning && !engineStarting)
        engineRunning = false;
    else if (!engineRunning && !engineStarting)
        StartRoutine("StartEngine", StartEngine());
}

void VCXCarControllerV2::soundoff() {
    for (AudioSource* s :
         {engineSoundOn.get(), engineSoundOff.get(), skidSound.get(), windSound.get(), brakeSound.get()})
        if (s) s->pitch = 0.0f;
}

// Tilt input is multiplied and may go beyond 1, so the result is held within the current steering
// limit. With steerAngle 30, an input of -1.5 gives -30 and 0.5 gives 15.
void VCXCarControllerV2::ApplySteering(WheelCollider* wheel) {
    if (!wheel) return;
    wheel->steerAngle = Mathf::Clamp(steerAngle * steerInput, -steerAngle, steerAngle);
}

// Cranks for one second, then runs while engineStarting stays set for one more. That second wait
// holds off the stall check in Engine, which would otherwise kill an engine whose revolutions have
// just begun to climb.
Routine VCXCarControllerV2::StartEngine() {
    engineStarting = true;
    engineRunning = false;
    engineStartSound = VCXCreateAudioSource::NewAudioSource(gameObject(), "Engine Start AudioSource", 5.0f,
                                                            1.0f, engineStartClip.get(), false, true, true);
    co_await WaitForSeconds(kEngineCrankTime);
    engineRunning = true;
    co_await WaitForSeconds(kEngineCrankTime);
    engineStarting = false;
}

// Shifts after half a second. While changingGear is set, player input drops the gas, GearBox opens
// the clutch above first-gear speed, and automatic shifts wait.
Routine VCXCarControllerV2::ChangingGear(int gear) {
    changingGear = true;
    if (!gearShiftingClips.empty()) {
        // The empty list is ruled out above, so the random index points at a real clip.
        AudioClip* clip =
            gearShiftingClips[Random::Range(0, static_cast<int>(gearShiftingClips.size()))].get();
        gearShiftingSound =
            VCXCreateAudioSource::NewAudioSource(gameObject(), "Gear Shifting AudioSource", 5.0f,
                                                 maxGearShiftingSoundVolume, clip, false, true, true);
    }
    co_await WaitForSeconds(kGearChangeTime);
    changingGear = false;
    // Clamped because the gear indexes both gear tables.
    currentGear = Mathf::Clamp(gear, 0, totalGears - 1);
}

// Road speed as the front wheels see it, in the same unit as speed. Two wheels at 500 rpm with
// radius 0.4 give |200 + 200| × 0.5 / 3.25, about 61.5. The sum is taken before the absolute
// value, so wheels turning opposite ways cancel out.
float VCXCarControllerV2::WheelSpeed() const {
    if (!FrontLeftWheelCollider || !FrontRightWheelCollider) return 0.0f;
    return std::abs(FrontLeftWheelCollider->rpm() * FrontLeftWheelCollider->radius +
                    FrontRightWheelCollider->rpm() * FrontRightWheelCollider->radius) *
           0.5f / kWheelSpeedDivisor;
}

// ---- start-up ----

// A parked car runs its model only for its first seconds, to settle; a car being driven, an AI car or a
// car nobody gets into (a selection screen) keeps it.
Routine VCXCarControllerV2::SwitchOffWhenParked() {
    co_await WaitForSeconds(kParkedRunTime);
    auto* door = GetComponent<VCXEnterExitCar>();
    // The door is read after the wait, so a car entered in those two seconds stays on. A car
    // without a door component also stays on.
    if (door && !door->getincar && !AIController) SetEnabled(false);
}

// The gearbox indexes both tables by gear: a short table would read past its end.
void VCXCarControllerV2::ValidateGears() {
    if (totalGears < 1) totalGears = 1;
    const size_t gears = static_cast<size_t>(totalGears);
    if (gearSpeed.size() >= gears && engineTorqueCurve.size() >= gears) return;
    Debug::LogWarning(
        "VCXCarControllerV2 on \"" + gameObject()->name() + "\": " + std::to_string(totalGears) +
        " gears but " + std::to_string(gearSpeed.size()) + " gear speeds and " +
        std::to_string(engineTorqueCurve.size()) +
        " torque curves; missing gear speeds step on from the last, missing curves give full torque");
    // Each missing speed is the last one plus 40: three gears with only 30 given become 30, 70 and
    // 110. An empty table starts at 40.
    while (gearSpeed.size() < gears)
        gearSpeed.push_back(gearSpeed.empty() ? kDefaultGearSpeed : gearSpeed.back() + kDefaultGearSpeed);
    while (engineTorqueCurve.size() < gears) engineTorqueCurve.push_back(AnimationCurve({{0.0f, 1.0f}}));
    for (float& g : gearSpeed)
        if (g <= 0.0f) g = kDefaultGearSpeed;
}

void VCXCarControllerV2::FindButtons() {
    auto* panel = FindObjectOfType<VCXMobileButtons>();
    if (!panel) {
        Debug::LogWarning(
            "VCXCarControllerV2: no VCXMobileButtons in the scene; the on-screen pedals are off");
        return;
    }
    // These lookups give null for a missing button or component, and ButtonInput reads null as an
    // unpressed control. A panel that lacks a button therefore needs no special case.
    auto tolv = [](GameObject* go) { return go ? go->GetComponent<VCXTolvController>() : nullptr; };
    auto ui = [](GameObject* go) { return go ? go->GetComponent<VCXUIController>() : nullptr; };
    if (_mobileControllerType == MobileGUIType::TolvController) {
        gasPedal = tolv(panel->gasButton.get());
        brakePedal = tolv(panel->brakeButton.get());
        leftArrow = tolv(panel->leftButton.get());
        rightArrow = tolv(panel->rightButton.get());
        handbrakeGui = tolv(panel->handbrakeButton.get());
        if (panel->boostButton) boostGui = tolv(panel->boostButton.get());
        // This kind of panel fills only pedals, arrows, handbrake and boost; horn and rear view
        // belong to the other kind below.
        return;
    }
    gasPedalUI = ui(panel->gasButton.get());
    brakePedalUI = ui(panel->brakeButton.get());
    leftArrowUI = ui(panel->leftButton.get());
    rightArrowUI = ui(panel->rightButton.get());
    handbrakeUI = ui(panel->handbrakeButton.get());
    hornui = ui(panel->hornbutton.get());
    if (panel->hornbutton && panel->hornbutton->transform()->childCount() > 0)
        horclaxon = panel->hornbutton->transform()->GetChild(0)->gameObject();
    rearview = ui(panel->rearviewui.get());
    rearbutGui = panel->rearbut;
    if (panel->boostButton) boostUI = ui(panel->boostButton.get());
}

void VCXCarControllerV2::CreateSounds() {
    // The source is a reference to the car's own field, so assigning it in the loop fills that
    // field even though the loop variable is const.
    struct Loop {
        Ref<AudioSource>& source;
        const char* name;
        AudioClip* clip;
    };
    for (const Loop& l : {Loop{engineSoundOn, "Engine Sound On AudioSource", engineClipOn.get()},
                          Loop{engineSoundOff, "Engine Sound Off AudioSource", engineClipOff.get()},
                          Loop{skidSound, "Skid Sound AudioSource", asphaltSkidClip.get()},
                          Loop{windSound, "Wind Sound AudioSource", windClip.get()},
                          Loop{brakeSound, "Brake Sound AudioSource", brakeClip.get()}}) {
        l.source =
            VCXCreateAudioSource::NewAudioSource(gameObject(), l.name, 5.0f, 0.0f, l.clip, true, true, false);
        // The car's own loops are heard flat, wherever the camera is.
        l.source->spatialBlend = 0.0f;
    }
    // Size in pixels of the on-screen steering wheel, scaled with the screen's width. A scale of
    // 256 on a 1350-pixel-wide screen gives 1350 / 2.7 × 256 / 256 = 500.
    const float size = (static_cast<float>(Screen::width()) / 2.7f) * steeringWheelGuiScale / 256.0f;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    steeringWheelIsTouching = false;
    _steeringWheelGuiScale = size;
    steeringWheelTextureRect =
        Rect(steeringWheelXOffset + size / w, h - size - steeringWheelYOffset, size, size);
    // The rectangle counts y from the top and touches count it from the bottom, so the centre is
    // flipped here to be compared with touches directly.
    steeringWheelWheelCenter =
        Vector2(steeringWheelTextureRect.x + size / 2.0f, h - steeringWheelTextureRect.y - size / 2.0f);
    steeringWheelsteerAngle = 0.0f;
}

bool VCXCarControllerV2::HasWheels() const {
    return FrontLeftWheelCollider && FrontRightWheelCollider && RearLeftWheelCollider &&
           RearRightWheelCollider;
}

// ---- input ----

void VCXCarControllerV2::ButtonInput() {
    const bool tolv = _mobileControllerType == MobileGUIType::TolvController;
    // Reads one control of the kind in use; a missing one counts as 0.
    auto value = [tolv](const Ref<VCXTolvController>& t, const Ref<VCXUIController>& u) {
        if (tolv) return t ? t->input : 0.0f;
        return u ? u->input : 0.0f;
    };
    // The gas is cut during a shift and comes back by itself when changingGear clears.
    gasInput = changingGear ? 0.0f : value(gasPedal, gasPedalUI);
    brakeInput = value(brakePedal, brakePedalUI);
    if (!tolv && hornui) {
        const bool honking = hornui->input > kPedalThreshold;
        if (honking) {
            // Pulled down to the threshold itself, which no longer counts as honking. One press
            // therefore sends one message, until the button raises its input again.
            hornui->input = kPedalThreshold;
            if (fps)
                fps->gameObject()->SendMessage(
                    "shootedon");  // the player hub answers it once it has the horn hook
        }
        if (horclaxon) horclaxon->SetActive(honking);
    }
    // Right minus left, so pressing both arrows steers straight. Tilt and the on-screen wheel set
    // steerInput elsewhere and must not be overwritten here.
    if (!useAccelerometerForSteer && !steeringWheelControl)
        steerInput = value(rightArrow, rightArrowUI) - value(leftArrow, leftArrowUI);
    handbrakeInput = value(handbrakeGui, handbrakeUI) > kPedalThreshold ? 1.0f : 0.0f;
    // Button values up to 0.5 give no boost, 0.6 gives 1.2, and 0.75 or more gives the cap of 1.5.
    // Without a boost button the value is left alone.
    if (tolv ? bool(boostGui) : bool(boostUI))
        boostInput = Mathf::Clamp(2.0f * value(boostGui, boostUI), 1.0f, kMaxBoost);
}

void VCXCarControllerV2::TiltInput() {
    if (useAccelerometerForSteer) steerInput = Input::acceleration().x * gyroTiltMultiplier;
    ApplySteering(FrontLeftWheelCollider.get());
    ApplySteering(FrontRightWheelCollider.get());
}

// The on-screen wheel: a finger that lands on it turns it by the angle it sweeps around the centre; let
// go, it runs back to straight.
void VCXCarControllerV2::SteeringWheelInput() {
    const Vector2 up(0.0f, 1.0f);
    if (!steeringWheelIsTouching) {
        const float h = static_cast<float>(Screen::height());
        for (const Touch& t : Input::touches()) {
            if (t.phase != TouchPhase::Began) continue;
            // The rectangle is measured from the top, so the touch's y is turned over before the
            // test.
            if (!steeringWheelTextureRect.Contains(Vector2(t.position.x, h - t.position.y))) continue;
            steeringWheelIsTouching = true;
            // Remembering the angle where the finger lands lets the wheel turn from there instead
            // of jumping to the finger. The finger's id is kept so that other touches do not
            // steer.
            steeringWheelOldAngle = Vector2::Angle(up, t.position - steeringWheelWheelCenter);
            touchId = t.fingerId;
        }
        if (!steeringWheelIsTouching && steeringWheelsteerAngle != 0.0f) {
            // At a reset speed of 200 and a 0.02 s frame the wheel runs back 4 degrees; less than
            // one step left snaps to 0, so it cannot swing past the middle.
            const float step = steeringWheelResetPosspeed * Time::deltaTime();
            if (std::abs(steeringWheelsteerAngle) < step) {
                steeringWheelsteerAngle = 0.0f;
                return;
            }
            steeringWheelsteerAngle -= steeringWheelsteerAngle > 0.0f ? step : -step;
        }
    } else {
        for (const Touch& t : Input::touches()) {
            if (t.fingerId != touchId) continue;
            touchPos = t.position;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                steeringWheelIsTouching = false;
        }
        const Vector2 fromCentre = touchPos - steeringWheelWheelCenter;
        const float angle = Vector2::Angle(up, fromCentre);
        // Close to the centre a tiny movement is a huge change of angle, so it is ignored. The old
        // angle is still updated below, which avoids a jump when the finger moves out again.
        if (fromCentre.magnitude() > kWheelDeadZone) {
            const float swept = angle - steeringWheelOldAngle;
            // The angle from straight up has no sign: turning clockwise raises it on the right
            // half and lowers it on the left. Moving from 30 to 50 degrees on the right adds -20
            // here, and the last line turns that into positive steering, to the right.
            steeringWheelsteerAngle += touchPos.x > steeringWheelWheelCenter.x ? -swept : swept;
        }
        steeringWheelsteerAngle = Mathf::Clamp(steeringWheelsteerAngle, -steeringWheelMaximumsteerAngle,
                                               steeringWheelMaximumsteerAngle);
        steeringWheelOldAngle = angle;
    }
    steerInput = -steeringWheelsteerAngle / steeringWheelMaximumsteerAngle;
}

void VCXCarControllerV2::KeyboardInput() {
    const float dt = Time::deltaTime();
    const float vertical = Input::GetAxis("Vertical");
    // One axis serves two pedals: 0.6 is gas and -0.6 is brake. Each moves a share of the way per
    // frame, at 0.02 s a fifth, so a key press builds up instead of jumping.
    gasInput = Mathf::Lerp(gasInput, changingGear ? 0.0f : Mathf::Clamp01(vertical), 10.0f * dt);
    brakeInput = Mathf::Lerp(brakeInput, -Mathf::Clamp(vertical, -1.0f, 0.0f), 10.0f * dt);
    handbrakeInput = Input::GetAxis("Jump");
    steerInput = Mathf::Lerp(steerInput, Input::GetAxis("Horizontal"), 20.0f * dt);
    ApplySteering(FrontLeftWheelCollider.get());
    ApplySteering(FrontRightWheelCollider.get());
    boostInput = Input::GetButton("Fire2") ? kMaxBoost : 1.0f;
}

// ---- physics step ----

void VCXCarControllerV2::Engine() {
    const float dt = Time::fixedDeltaTime();
    speed = rigid->velocity().magnitude() * kSpeedPerMetre;
    // Steering narrows with speed. With 40 degrees at rest and 10 at speed 100, a speed of 50
    // allows 25; starting from the saved angle keeps the narrowing from adding up step after step.
    steerAngle = Mathf::Lerp(defSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);

    const float gearTop = gearSpeed[currentGear] * kTopRpmMargin;
    // Revolutions the wheels would give with the clutch closed. With idle 1000, top 6000 and first
    // gear at 40, a wheel speed of 25 is half of gearTop 50: halfway from -1000 to 6000 is 2500,
    // plus 1000 makes 3500.
    const float drive = Mathf::Lerp(-minEngineRPM * static_cast<float>(currentGear + 1), maxEngineRPM,
                                    WheelSpeed() / gearTop) +
                        minEngineRPM;
    // clutchInput blends two sources: at 0 the wheels set the revolutions, and at 1 the pedal
    // does, never below idle. With the clutch closed the floor is 0, so a slow car in a high gear
    // can pull the engine down and stall it.
    const float target =
        Mathf::Clamp(drive * (1.0f - clutchInput) + maxEngineRPM * DrivePedal() * clutchInput,
                     minEngineRPM * clutchInput, maxEngineRPM);
    // Noise of up to 50 keeps the needle alive. With fuelInput 0 the whole target is 0, so a
    // stopped engine runs down gradually, 4 percent of the gap per 0.02 s step.
    engineRPM =
        Mathf::Lerp(engineRPM, (target + Random::Range(-kRpmNoise, kRpmNoise)) * fuelInput, 2.0f * dt);
    // Stalls below half of idle, unless the engine is still starting or cannot stall. The fuel
    // value set next reaches the revolutions in the following step.
    if (engineRPM < minEngineRPM * kStallFraction && !engineStarting && canEngineStall) engineRunning = false;
    fuelInput = engineRunning ? 1.0f : 0.0f;

    const float forward = transform()->InverseTransformDirection(rigid->velocity()).z;
    // Reverse needs a nearly full brake pedal, less than 1 metre per second forward, and
    // permission from the block below, which was settled in the previous step. An AI car decides
    // this flag for itself.
    if (!AIController) reversing = brakeInput > kFullBrake && forward < 1.0f && canGoReverseNow;
    // Without autoReverse the driver must let go of the brake at a crawl before pressing it again
    // to reverse. Braking from forward motion takes the permission away, so one long press stops
    // the car but does not send it backwards.
    if (autoReverse || (brakeInput < kPedalThreshold && speed < 5.0f))
        canGoReverseNow = true;
    else if (brakeInput > 0.0f && forward > 1.0f)
        canGoReverseNow = false;

    // Letting off the gas slows the wheels: damping is 5 without gas, 2.5 at half and 0 at full.
    const float damping = Mathf::Lerp(5.0f, 0.0f, gasInput);
    for (const Ref<WheelCollider>& w : allWheelColliders)
        if (w) w->wheelDampingRate = damping;

    // Two-wheel drive gives each driven wheel the full torque, while AWD gives four wheels half
    // each, so the sum stays the same.
    switch (_wheelTypeChoise) {
        case WheelType::FWD:
            ApplyMotorTorque(FrontLeftWheelCollider.get(), engineTorque, true);
            ApplyMotorTorque(FrontRightWheelCollider.get(), engineTorque, false);
            break;
        case WheelType::RWD:
            ApplyMotorTorque(RearLeftWheelCollider.get(), engineTorque, true);
            ApplyMotorTorque(RearRightWheelCollider.get(), engineTorque, false);
            break;
        case WheelType::AWD:
            ApplyMotorTorque(FrontLeftWheelCollider.get(), engineTorque * 0.5f, true);
            ApplyMotorTorque(FrontRightWheelCollider.get(), engineTorque * 0.5f, false);
            ApplyMotorTorque(RearLeftWheelCollider.get(), engineTorque * 0.5f, true);
            ApplyMotorTorque(RearRightWheelCollider.get(), engineTorque * 0.5f, false);
            break;
    }
    // These wheels come on top of the chosen drive, each with the full torque and the left side's
    // ratio.
    if (applyEngineTorqueToExtraRearWheelColliders)
        for (const Ref<WheelCollider>& w : ExtraRearWheelsCollider)
            ApplyMotorTorque(w.get(), engineTorque, true);
}

// Sets one wheel's motor torque, or zero when a limit applies. The front-left and rear-left wheels
// are read without a check, so this relies on FixedUpdate having confirmed them.
void VCXCarControllerV2::ApplyMotorTorque(WheelCollider* wheel, float torque, bool leftSide) {
    if (!wheel) return;
    // Power is cut above the top speed and also when a wheel spins past 3000 rpm, as it may on ice
    // or in the air.
    const bool withinLimits = speed <= maxspeed &&
                              std::abs(FrontLeftWheelCollider->rpm()) <= kWheelSpinCutRpm &&
                              std::abs(RearLeftWheelCollider->rpm()) <= kWheelSpinCutRpm;
    float t = withinLimits && engineRunning ? torque : 0.0f;
    if (reversing && speed > kMaxReverseSpeed) t = 0.0f;
    WheelHit hit;
    // Traction control drops the torque completely for this step; once the slip is back under the
    // limit, the next step drives again.
    if (ASR && wheel->GetGroundHit(hit) && std::abs(hit.forwardSlip) > kSlipLimit) t = 0.0f;
    if (reversing) {
        // In reverse the brake pedal is the throttle, so brakeInput scales the torque and the sign
        // is negative. Gear curve, boost and differential play no part.
        wheel->motorTorque = -t * (1.0f - clutchInput) * brakeInput;
        return;
    }
    const float ratio = leftSide ? differentialRatioLeft : differentialRatioRight;
    // With torque 1000, closed clutch, gas 0.8, fuel 1, ratio 0.5, boost 1.5 and a curve value of
    // 1, the wheel gets 1000 × 0.4 × 1.5 = 600. Boost is applied after the clamp, so it can lift
    // the torque above the nominal value.
    wheel->motorTorque = t * (1.0f - clutchInput) * Mathf::Clamp(gasInput * fuelInput * ratio, 0.0f, 1.0f) *
                         boostInput * engineTorqueCurve[currentGear].Evaluate(speed);
}

// Chooses one of three cases: handbrake on the rear wheels, pedal on all four, or brakes released.
void VCXCarControllerV2::Brakes() {
    // Anti-lock looks at the driver's own handbrake: the pedal branch below raises the handbrake value
    // for the next step, which would otherwise switch anti-lock off whenever the pedal is pressed.
    antiLockAllowed_ = handbrakeInput < kPedalThreshold;
    if (handbrakeInput > kPedalThreshold) {
        antiLockAllowed_ = false;
        // The handbrake is stronger than the pedal: with brake 2000 a full pull gives each rear
        // wheel 2500.
        const float rear = brake * kHandbrakeFactor * handbrakeInput;
        ApplyBrakeTorque(RearLeftWheelCollider.get(), rear);
        ApplyBrakeTorque(RearRightWheelCollider.get(), rear);
        return;
    }
    if (brakeInput > kPedalThreshold && !reversing) {
        handbrakeInput = 1.0f;
        ShowRearButton(false);
        for (WheelCollider* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
                                 RearLeftWheelCollider.get(), RearRightWheelCollider.get()})
            ApplyBrakeTorque(w, brake * brakeInput);
        return;
    }
    // The brakes are released when the pedal is up, and also in reverse, where the pedal means
    // throttle and braking would fight the motor.
    const bool reverseBrake = brakeInput > kPedalThreshold && reversing;
    if (!reverseBrake && !(brakeInput < kPedalThreshold)) return;
    ShowRearButton(reverseBrake);
    for (WheelCollider* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
                             RearLeftWheelCollider.get(), RearRightWheelCollider.get()})
        ApplyBrakeTorque(w, 0.0f);
}

void VCXCarControllerV2::ApplyBrakeTorque(WheelCollider* wheel, float torque) {
    if (!wheel) return;
    WheelHit hit;
    // On a slipping wheel the brake lets go for one step. The wheel then turns again, the slip
    // falls, and the next step brakes once more, which gives the pulsing of an anti-lock brake.
    if (ABS && antiLockAllowed_ && wheel->GetGroundHit(hit) && std::abs(hit.forwardSlip) > kSlipLimit)
        torque = 0.0f;
    wheel->brakeTorque = torque;
}

// Only on-screen cars of the first kind have the rear-view button; the others leave it empty.
void VCXCarControllerV2::ShowRearButton(bool show) {
    if (rearbutGui) rearbutGui->SetActive(show);
}

void VCXCarControllerV2::Differential() {
    // Set before the early returns, so an unused differential or a car standing still leaves both
    // sides with full torque.
    differentialRatioRight = differentialRatioLeft = 1.0f;
    if (!useDifferential) return;
    // Only FWD compares the front wheels; RWD and AWD both look at the rear pair.
    const bool front = _wheelTypeChoise == WheelType::FWD;
    const float r = std::abs((front ? FrontRightWheelCollider : RearRightWheelCollider)->rpm());
    const float l = std::abs((front ? FrontLeftWheelCollider : RearLeftWheelCollider)->rpm());
    // Both wheels standing still would divide by zero; they share equally then.
    if (r + l <= 0.0f) return;
    // With 100 rpm on the right and 60 on the left, d is 40. Right becomes (40 + 160 + 5) / 160,
    // clamped to 1, and left becomes (165 - 40) / 160, about 0.78.
    const float d = Mathf::Clamp(r - l, -kDifferentialSpan, kDifferentialSpan);
    differentialDifference = d;
    differentialRatioRight = Mathf::Clamp01((d + r + l + kDifferentialBias) / (r + l));
    differentialRatioLeft = Mathf::Clamp01((r + l + kDifferentialBias - d) / (r + l));
}

// ---- frame step ----

void VCXCarControllerV2::GearBox() {
    const float dt = Time::deltaTime();
    float target = 0.0f, rate = 10.0f * dt;
    if (speed <= gearSpeed[0]) {
        if (handbrakeInput < kPedalThreshold) {
            // At low speed the pedal closes the clutch. With no pedal it stays open at 1; with a
            // full pedal, first gear at 40 and a wheel speed of 20 it goes to 0.125, and a half
            // pedal gives about 0.56. Keeping it partly open lets the car pull away without
            // stalling.
            target = Mathf::Lerp(1.0f, Mathf::Lerp(0.25f, 0.0f, WheelSpeed() / gearSpeed[0]), DrivePedal());
            rate = 50.0f * dt;
        } else {
            target = 1.0f;
        }
    } else {
        // Above first-gear speed the clutch is closed except during a shift.
        target = changingGear ? 1.0f : 0.0f;
    }
    // The faster rate closes the gap in a single 0.02 s frame (50 × 0.02 = 1); the slower one
    // covers a fifth of it.
    clutchInput = Mathf::Clamp01(Mathf::Lerp(clutchInput, target, rate));

    if (automaticGear) {
        // The shift points are kept apart so the box does not hunt between gears. With first gear
        // at 40 it goes up at 44 and comes back down only below 36. A front wheel turning
        // backwards blocks the upshift, so reversing stays in its gear.
        if (currentGear < totalGears - 1 && !changingGear &&
            speed >= gearSpeed[currentGear] * kUpshiftMargin && FrontLeftWheelCollider &&
            FrontLeftWheelCollider->rpm() > 0.0f)
            StartRoutine("ChangingGear", ChangingGear(currentGear + 1));
        if (currentGear >= 1 && !changingGear && speed < gearSpeed[currentGear - 1] * kDownshiftMargin)
            StartRoutine("ChangingGear", ChangingGear(currentGear - 1));
    } else {
        if (Input::GetButtonDown("VCXShiftUp") && currentGear < totalGears - 1 && !changingGear)
            StartRoutine("ChangingGear", ChangingGear(currentGear + 1));
        if (Input::GetButtonDown("VCXShiftDown") && currentGear >= 1)
            StartRoutine("ChangingGear", ChangingGear(currentGear - 1));
    }
}

void VCXCarControllerV2::Lights() {
    for (const Ref<Light>& light : brakeLights) {
        if (!light) continue;
        // Either pedal or handbrake lights them. In reverse the same lamps serve as dim grey
        // reversing lights instead of bright red ones.
        const bool lit = handbrakeInput > kPedalThreshold || brakeInput > kPedalThreshold;
        light->SetEnabled(lit);
        light->intensity = !lit ? 0.0f : reversing ? 1.0f : 50.0f;
        if (lit) light->color = reversing ? Color(0.5f, 0.5f, 0.5f) : Color(1.0f, 0.0f, 0.0f);
    }
    if (!fps) return;
    for (const Ref<Light>& light : headLights) {
        if (!light) continue;
        // Once the player has used the switch, day and night no longer control the lamps, because
        // this flag stays set.
        if (fps->presslight) lightnightcaron = true;
        auto show = [&](bool on) {
            fps->lightscar = on;
            light->SetEnabled(on);
            Transform* t = light->transform();
            if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(on);
        };
        // After a press the lamps follow lightscar; before one they follow night. Writing the same
        // value back in show keeps the remaining lamps of the list in agreement with the first.
        if ((fps->night && !lightnightcaron) || (fps->lightscar && fps->presslight)) show(true);
        if ((!fps->night && !lightnightcaron) || (!fps->lightscar && fps->presslight)) show(false);
    }
}

void VCXCarControllerV2::Sounds() {
    const float dt = Time::deltaTime();
    // A stopped engine aims for pitch 0, which silences its loops while they keep playing.
    const float pitch = engineRunning
                            ? Mathf::Lerp(minEngineSoundPitch, maxEngineSoundPitch, engineRPM / maxEngineRPM)
                            : 0.0f;
    if (engineSoundOn) {
        engineSoundOn->volume = 1.0f;
        engineSoundOn->pitch = Mathf::Lerp(engineSoundOn->pitch, pitch, 50.0f * dt);
    }
    if (engineSoundOff) {
        const float i = DrivePedal();
        // The off-throttle loop is loudest with the pedal up, at most 0.5, and fades to its
        // minimum volume at full pedal.
        engineSoundOff->volume = Mathf::Lerp(engineSoundOff->volume,
                                             Mathf::Clamp(1.0f - i, minEngineSoundVolume, 0.5f), 50.0f * dt);
        engineSoundOff->pitch = Mathf::Lerp(engineSoundOff->pitch, pitch, 50.0f * dt);
    }
    if (windSound) {
        windSound->volume = Mathf::Lerp(0.0f, maxWindSoundVolume, speed / maxspeed);
        runcar = windSound->volume > 0.01f;
        windSound->pitch = Random::Range(0.9f, 1.1f);
    }
    if (brakeSound) {
        const float rpm = FrontLeftWheelCollider ? FrontLeftWheelCollider->rpm() : 0.0f;
        // Pedal times wheel rotation, so a car at rest makes no brake noise. Half a pedal at 25
        // rpm gives a quarter of the full volume, and a wheel turning backwards gives none.
        brakeSound->volume =
            reversing ? 0.0f
                      : Mathf::Lerp(0.0f, maxBrakeSoundVolume,
                                    Mathf::Clamp01(brakeInput) * Mathf::Clamp01(rpm / kBrakeSoundRpm));
    }
}

void VCXCarControllerV2::WheelVisuals() {
    PlaceWheel(FrontLeftWheelCollider.get(), FrontLeftWheelTransform.get(), _rotationValueFL, true);
    PlaceWheel(FrontRightWheelCollider.get(), FrontRightWheelTransform.get(), _rotationValueFR, true);
    PlaceWheel(RearLeftWheelCollider.get(), RearLeftWheelTransform.get(), _rotationValueRL, false);
    PlaceWheel(RearRightWheelCollider.get(), RearRightWheelTransform.get(), _rotationValueRR, false);
    // Stops at the shorter list, since a collider may have no model or a model no collider.
    for (size_t i = 0; i < ExtraRearWheelsCollider.size() && i < ExtraRearWheelsTransform.size(); ++i)
        PlaceWheel(ExtraRearWheelsCollider[i].get(), ExtraRearWheelsTransform[i].get(), rotationValueExtra[i],
                   false);
    // The cockpit wheel turns six degrees for each degree of the front wheel, so 10 degrees of
    // steering shows as 60; the 20 is its fixed tilt.
    if (SteeringWheel && FrontLeftWheelCollider)
        SteeringWheel->SetRotation(
            transform()->rotation() *
            Quaternion::Euler(20.0f, 0.0f, -6.0f * FrontLeftWheelCollider->steerAngle));
}

void VCXCarControllerV2::PlaceWheel(WheelCollider* collider, Transform* visual, float& rotationValue,
                                    bool steers) {
    if (!collider || !visual) return;
    Transform* mount = collider->transform();
    const float scaleY = transform()->localScale().y;
    const Vector3 centre = mount->TransformPoint(collider->center);
    const Vector3 up = mount->up();
    RaycastHit hit;
    // Looks down as far as the wheel can reach, and ignores triggers and hits on this car itself.
    // With suspension 0.2 and radius 0.4 the ray is 0.6 long; ground at 0.5 puts the wheel's
    // middle 0.1 below the mount, and no ground lets it hang at 0.2.
    const bool onGround =
        Physics::Raycast(centre, -up, hit, (collider->suspensionDistance + collider->radius) * scaleY) &&
        hit.collider && !hit.collider->isTrigger && hit.transform()->root() != transform();
    visual->SetPosition(onGround ? hit.point + up * (collider->radius * scaleY)
                                 : centre - up * (collider->suspensionDistance * scaleY));
    // One turn per minute is 6 degrees per second, so 60 rpm rolls the model 7.2 degrees in a 0.02
    // s frame.
    rotationValue += collider->rpm() * kRollDegreesPerRpm * Time::deltaTime();
    const Quaternion r = mount->rotation();
    visual->SetRotation(r * Quaternion::Euler(rotationValue, steers ? collider->steerAngle : 0.0f, r.z));
}

void VCXCarControllerV2::BodyLean() {
    const float dt = Time::deltaTime();
    const Vector3 scale = transform()->localScale();
    if (COM && FrontLeftWheelCollider) {
        const Vector3 c = COM->localPosition();
        // The centre of mass moves from its marker towards the height of the front wheel's mount
        // as speed rises: halfway at 60, fully at 120. COM itself is only read, so the shift does
        // not build up.
        const float y =
            Mathf::Lerp(c.y, FrontLeftWheelCollider->transform()->localPosition().y, speed / kComSinkSpeed);
        rigid->SetCenterOfMass(Vector3(c.x * scale.x, y * scale.y, c.z * scale.z));
    }
    const Vector3 spin = rigid->angularVelocity();
    const Vector3 localSpin = transform()->InverseTransformDirection(spin);
    verticalLean = Mathf::Clamp(Mathf::Lerp(verticalLean, spin.x * chassisVerticalLean, 3.0f * dt),
                                -kLeanLimit, kLeanLimit);
    WheelHit hit;
    float s = 0.0f;
    if (RearRightWheelCollider && RearRightWheelCollider->GetGroundHit(hit))
        s = Mathf::Clamp(hit.sidewaysSlip, -1.0f, 1.0f);
    const float forward = transform()->InverseTransformDirection(rigid->velocity()).z;
    const float yawLean = std::abs(localSpin.y) * chassisHorizontalLean;
    // Going forward the body leans with the turn rate. Going backwards the lean's side comes from
    // the rear wheel's sideways slip and only its size from the turn rate.
    const float target =
        forward >= 0.0f ? localSpin.y * chassisHorizontalLean : (s > 0.0f ? -yawLean : yawLean);
    horizontalLean = Mathf::Clamp(Mathf::Lerp(horizontalLean, target, 3.0f * dt), -kLeanLimit, kLeanLimit);
    // A lean that is not a finite number must not reach the transform. When either lean is close
    // to zero the chassis keeps its last rotation.
    if (std::isfinite(verticalLean) && std::isfinite(horizontalLean) &&
        !Mathf::Approximately(verticalLean, 0.0f) && !Mathf::Approximately(horizontalLean, 0.0f)) {
        Transform* body = chassis->transform();
        body->SetLocalRotation(
            Quaternion::Euler(verticalLean, body->localRotation().y + spin.z, horizontalLean));
    }
}

// ---- on-screen controls ----

void VCXCarControllerV2::OnGUI() {
    if (!canControl) return;
    if (mobileController) ShowOnScreenControls();
    if (demoGUI) DrawTestPanel();
}

// Runs on each GUI pass, so it keeps setting which controls are visible; hiding one from elsewhere
// does not last while the car is controlled.
void VCXCarControllerV2::ShowOnScreenControls() {
    const bool tolv = _mobileControllerType == MobileGUIType::TolvController;
    auto show = [](Behaviour* button, bool on) {
        if (button) button->gameObject()->SetActive(on);
    };
    auto pick = [tolv](const Ref<VCXTolvController>& t, const Ref<VCXUIController>& u) -> Behaviour* {
        return tolv ? static_cast<Behaviour*>(t.get()) : static_cast<Behaviour*>(u.get());
    };
    Behaviour* left = pick(leftArrow, leftArrowUI);
    Behaviour* right = pick(rightArrow, rightArrowUI);
    if (!useAccelerometerForSteer) {
        for (Behaviour* b : {pick(gasPedal, gasPedalUI), left, right, pick(handbrakeGui, handbrakeUI)})
            show(b, true);
        if (!tolv) show(brakePedalUI.get(), true);
    } else {
        show(left, false);
        show(right, false);
        show(pick(handbrakeGui, handbrakeUI), true);
        // Tilt steering wins over the on-screen wheel, so the wheel's flag is cleared and the code
        // below does not draw it.
        steeringWheelControl = false;
    }
    if (!steeringWheelControl) return;
    show(left, false);
    show(right, false);
    if (!steeringWheelTexture) return;
    // Saved and put back because the rotation would otherwise turn whatever is drawn afterwards,
    // including the test panel.
    const Matrix4x4 before = GUI::matrix();
    const Vector2 pivot(steeringWheelTextureRect.x + steeringWheelPivotPos.x,
                        steeringWheelTextureRect.y + steeringWheelPivotPos.y);
    // The stored angle is negative for a right turn, so it is negated for drawing.
    GUIUtility::RotateAroundPivot(-steeringWheelsteerAngle, pivot);
    GUI::DrawTexture(steeringWheelTextureRect, steeringWheelTexture.get());
    GUI::SetMatrix(before);
}

void VCXCarControllerV2::DrawTestPanel() {
    const int w = Screen::width();
    const Rect panel(static_cast<float>((w - 410) - (w / 2 - 200)), 10.0f, 400.0f, 220.0f);
    GUI::Box(panel, GUIContent(""));
    // Shows the same axle that Differential compares, so with AWD these are the rear wheels.
    auto wheelOf = [this](bool left) {
        const bool front = _wheelTypeChoise == WheelType::FWD;
        return left ? (front ? FrontLeftWheelCollider : RearLeftWheelCollider).get()
                    : (front ? FrontRightWheelCollider : RearRightWheelCollider).get();
    };
    WheelCollider* l = wheelOf(true);
    WheelCollider* r = wheelOf(false);
    const Vector3 tilt = Input::acceleration();
    const std::pair<const char*, float> lines[] = {
        {"Engine RPM : ", engineRPM},
        {"speed : ", speed},
        {"Horizontal Tilt : ", tilt.x},
        {"Vertical Tilt : ", tilt.y},
        {"Left Wheel RPM : ", l ? l->rpm() : 0.0f},
        {"Right Wheel RPM : ", r ? r->rpm() : 0.0f},
        {"Left Wheel Torque : ", l ? l->motorTorque : 0.0f},
        {"Right Wheel Torque : ", r ? r->motorTorque : 0.0f},
        {"Left Wheel brake : ", l ? l->brakeTorque : 0.0f},
        {"Right Wheel brake : ", r ? r->brakeTorque : 0.0f},
        {"Steer Angle : ", FrontLeftWheelCollider ? FrontLeftWheelCollider->steerAngle : 0.0f},
    };
    // Eleven rows, 17 pixels apart, end 195 pixels down, inside the panel's height of 220.
    float y = panel.y + 5.0f;
    for (const auto& [label, value] : lines) {
        GUI::Label(Rect(panel.x + 10.0f, y, 380.0f, 20.0f), GUIContent(label + Culture::ToString(value)));
        y += 17.0f;
    }
    if (!mobileController) return;
    if (GUI::Button(Rect(panel.x, panel.y + panel.height + 10.0f, 250.0f, 50.0f),
                    GUIContent("Use Accelerometer \n For Steer")))
        useAccelerometerForSteer = !useAccelerometerForSteer;
    if (GUI::Button(Rect(panel.x, panel.y + panel.height + 70.0f, 250.0f, 50.0f),
                    GUIContent("Use Steering Wheel")))
        steeringWheelControl = !steeringWheelControl;
}

// ---- health, repair, recovery and ground ----

void VCXCarControllerV2::Repair() {
    // repairon stays set for a tenth of a second after a repair, so a use key still held does not
    // go through again.
    if (!fps || !fps->usemedkitbool || repairon || !explosive) return;
    if (explosive->hitPoints >= explosive->initialhitpoints || explosive->die) return;
    Missions* missions = fps->missionobj ? fps->missionobj->GetComponent<Missions>() : nullptr;
    if (!missions) return;  // no campaign in this scene: nothing to pay with
    if (missions->money < kRepairPrice) {
        // One refusal at a time: the flag is cleared when its message ends a second later, so
        // holding the key does not repeat the error sound.
        if (playsound) return;
        playsound = true;
        fps->gameObject()->SendMessage("errorsound");
        StartRoutine(RepairMessage(false));
        return;
    }
    // Taken only after the checks for damage, a living car and enough money have passed. With 1500
    // in hand, 500 remain.
    missions->money -= kRepairPrice;
    StartRoutine(RepairWindow());
    StartRoutine(RepairMessage(true));
    if (fps->otherfx && fps->repairsound) fps->otherfx->PlayOneShot(fps->repairsound.get(), 1.0f);
    explosive->hitPoints = explosive->initialhitpoints;
    if (transform()->childCount() > kSmokeChild)
        transform()->GetChild(kSmokeChild)->gameObject()->SetActive(false);
}

Routine VCXCarControllerV2::RepairWindow() {
    repairon = true;
    co_await WaitForSeconds(kRepairWindow);
    repairon = false;
}

Routine VCXCarControllerV2::RepairMessage(bool done) {
    // Counts messages still showing. When two overlap, the first to finish leaves the icon up and
    // the last one hides it.
    ++repairicon;
    // A copy is kept across the wait, so the icon that was shown is the one hidden even if fps
    // changes meanwhile.
    Ref<FPSPlayer> player = fps;
    if (player && player->repairmoney) player->repairmoney->SetActive(true);
    if (player && player->repairmoneytext) player->repairmoneytext->text = RepairText(done);
    co_await WaitForSeconds(kRepairMessageTime);
    --repairicon;
    if (repairicon <= 0 && player && player->repairmoney) player->repairmoney->SetActive(false);
    if (!done) playsound = false;
}

void VCXCarControllerV2::FlipRecovery() {
    if (speed >= kRecoverySpeed || !rigid || rigid->isKinematic) return;
    const Vector3 angles = transform()->eulerAngles();
    // Once roll has caused a reset the car is upright in a new pose, so pitch is not tested in
    // that frame.
    if (RecoverWhenTipped(angles.z)) return;
    RecoverWhenTipped(transform()->eulerAngles().x);
}

bool VCXCarControllerV2::RecoverWhenTipped(float angle) {
    // Angles run from 0 to 360, so a slight lean of 350 is outside the range, while 90 and 270 (on
    // a side) and 180 (on the roof) are inside.
    if (!(angle > kTippedMin && angle < kTippedMax)) return false;
    resetTime += Time::deltaTime();
    if (resetTime <= kRecoveryTime) return false;
    // The car is set level and lifted, then drops back on its wheels. The identity rotation also
    // discards its heading.
    transform()->SetRotation(Quaternion::identity);
    transform()->SetPosition(transform()->position() + Vector3::up * kRecoveryLift);
    resetTime = 0.0f;
    return true;
}

void VCXCarControllerV2::GroundCheck() {
    if (!FrontRightWheelCollider || !fps || !fps->driving || !canControl) return;
    Transform* mount = FrontRightWheelCollider->transform();
    RaycastHit hit;
    if (!Physics::Raycast(mount->position(), -mount->up(), hit)) return;
    GameObject* ground = hit.collider->gameObject();
    const bool water = ground->CompareTag("Water");
    // Acts only when the surface changes, so the seaplane object is switched once on entering
    // water and once on leaving.
    if (water != fps->waterstay) {
        fps->waterstay = water;
        if (fps->seaplaneinv) fps->seaplaneinv->SetActive(water);
    }
    // Raising policefloat by one closes this condition again, so the two messages go out once and
    // not on each frame spent on the stone.
    if (ground->CompareTag("Stone") && fps->policefloat < 1.0f && fps->onthelevelbool && fps->police) {
        fps->policefloat += 1.0f;
        fps->gameObject()->SendMessage("activespawnerinit");
        fps->gameObject()->SendMessage("Updatestars");
    }
}

void VCXCarControllerV2::OnCollisionEnter(const Collision& collision) {
    // The clip list must not be empty because the freeze picks a random entry, and the contact
    // list must not be empty because its first entry is read next.
    if (crashClips.empty() || !fps || !fps->driving || collision.contacts.empty()) return;
    const Collider* own = collision.contacts[0].thisCollider;
    // Contacts taken by a collider on the parent object are not counted as crashes of this car.
    if (own && transform()->parent() && own->transform() == transform()->parent()) return;
    // While touch is above 0 a freeze is running, and further hits do not start another.
    if (canControl && touch <= 0) {
        StartRoutine(DrivenCrashFreeze());
        return;
    }
    // This is the other side of a crash: a car nobody controls, hit by something tagged Usable
    // while the player is driving.
    if (!canControl && collision.gameObject && collision.gameObject->CompareTag("Usable") && touch2 <= 0)
        StartRoutine(ParkedPush());
}

Routine VCXCarControllerV2::DrivenCrashFreeze() {
    ++touch;
    AudioClip* clip = crashClips[Random::Range(0, static_cast<int>(crashClips.size()))].get();
    crashSound = VCXCreateAudioSource::NewAudioSource(gameObject(), "Crash Sound AudioSource", 5.0f,
                                                      maxCrashSoundVolume, clip, false, true, true);
    // For one second the car cannot rise or fall, though it can still slide. Afterwards all
    // constraints are cleared, not just this one, so any others set on the body are lost.
    if (rigid) rigid->constraints = RigidbodyConstraints::FreezePositionY;
    co_await WaitForSeconds(kDrivenCrashFreeze);
    if (--touch < 1) {
        touch = 0;
        if (rigid) rigid->constraints = RigidbodyConstraints::None;
    }
}

// Lets a parked car be shoved for five seconds: it becomes light and movable, then gets its own
// mass back, is fixed again and returns to carpos and carrot.
Routine VCXCarControllerV2::ParkedPush() {
    ++touch2;
    if (rigid) {
        rigid->mass = kPushedMass;
        rigid->isKinematic = false;
    }
    co_await WaitForSeconds(kParkedPushTime);
    // If another push is still counted, that one does the restoring.
    if (--touch2 >= 1) co_return;
    touch2 = 0;
    if (rigid) rigid->mass = massfloat;
    // The car may have been taken while it was knocked about: it stays where its driver has it then.
    auto* door = GetComponent<VCXEnterExitCar>();
    // The mass is already restored here, so a car that was taken in the meantime drives with its
    // proper weight and is not frozen or moved.
    if (door && door->getincar) co_return;
    if (rigid) rigid->isKinematic = true;
    transform()->SetPosition(carpos);
    transform()->SetEulerAngles(carrot);
}
