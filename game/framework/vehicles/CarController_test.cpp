/*
 * Drives a car built on a flat test ground through scripted input and checks what the controller
 * does to its wheels, speed and state. The shared fixture owns the engine, lets the car settle on
 * its suspension and offers helpers to hold the throttle or reach a given speed. Tests then step
 * whole frames of 0.02 s, or call the drive step directly when they need exact inputs. Scripted
 * input and on-screen buttons are static state, so the fixtures clear them after each test.
 */
#include "game/framework/vehicles/CarController.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/CarManager.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/GameConfiguration.h"
#include "game/framework/vehicles/InGameHudManager.h"
#include "game/framework/vehicles/SimpleBoostManager.h"

namespace {

// At 50 frames per second a frame lasts 0.02 s, so 50 frames in the tests below are one second.
EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// The field of the same name hides the enumeration inside the class.
using Unit = enum CarController::SpeedType;

// Written out again here, so that a wrong factor in the controller shows up as a wrong speed.
constexpr float kMph = 2.23694f;
constexpr float kKph = 3.6f;

class FrameworkCar : public ::testing::Test {
  protected:
    void SetUp() override { cartest::BuildGround(); }
    // Scripted keys and axes are static and would otherwise still be held in the next test.
    void TearDown() override { Input::Reset(); }

    CarController* Car(const cartest::CarOptions& options = {}) {
        car = cartest::BuildCar(options);
        engine.Step(25);  // settle on the suspension
        return car;
    }
    void Throttle(float value) { Input::SetScriptedAxis("Vertical", value); }
    // Holds full throttle until the speed is reached or the frames run out, 30 s by default. It
    // does not report a miss, so callers check the speed themselves, and the throttle is still on
    // afterwards.
    void DriveTo(float metersPerSecond, int maxFrames = 1500) {
        Throttle(1.0f);
        for (int i = 0; i < maxFrames && cartest::ForwardSpeed(car) < metersPerSecond; ++i) engine.Step(1);
    }
    WheelCollider* Wheel(int i) const { return car->WheelColliders[i].get(); }

    // As a member it exists before SetUp builds the ground and outlives TearDown, so both can use
    // engine services.
    Engine engine{OneStepPerFrame()};
    CarController* car = nullptr;
};

// ---- the speed cap and the gears ----

struct CapCase {
    std::string name;
    Unit unit;
    bool easySettings;
    float expectedCap;  // in the unit
};

// Test names and failure messages show the case by its name.
void PrintTo(const CapCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeedCap : public FrameworkCar, public ::testing::WithParamInterface<CapCase> {};

// Full throttle for 30 s must climb through the gears one at a time and settle at the cap. Using
// 60 in both units catches a mix-up between them, as 60 mph is 26.8 m/s and 60 km/h is 16.7 m/s.
TEST_P(SpeedCap, FullThrottleShiftsUpThroughEveryGearAndHoldsTheCap) {
    const CapCase& c = GetParam();
    cartest::CarOptions options;
    options.easySettings = c.easySettings;
    Car(options);
    car->SpeedType = c.unit;
    car->TopSpeed = 60.0f;
    const float perUnit = c.unit == Unit::KPH ? kKph : kMph;

    Throttle(1.0f);
    int lastGear = 0;
    float peak = 0.0f;
    for (int frame = 0; frame < 1500; ++frame) {
        engine.Step(1);
        EXPECT_GE(car->GearNum, lastGear) << "no gear down under full throttle, frame " << frame;
        EXPECT_LE(car->GearNum, lastGear + 1) << "one gear at a time, frame " << frame;
        lastGear = car->GearNum;
        // The peak is kept apart from the final speed, because a brief overshoot would not show at
        // the end.
        peak = std::fmax(peak, car->Rigidbody->velocity().magnitude() * perUnit);
    }
    const float speed = car->Rigidbody->velocity().magnitude() * perUnit;
    EXPECT_NEAR(car->MaxSpeed(), c.expectedCap, 1e-3f);
    EXPECT_NEAR(speed, c.expectedCap, 0.02f * c.expectedCap);
    // One physics step of acceleration past the cap at most.
    EXPECT_LT(peak, c.expectedCap * 1.03f);
    EXPECT_EQ(car->GearNum, car->NoOfGears - 1);
    // At the cap the speed ratio is near 1, the top of the last gear's band, so GearFactor and
    // with it Revs approach 1.
    EXPECT_GT(car->Revs, 0.9f);
    EXPECT_LE(car->Revs, 1.0f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Units, SpeedCap,
    ::testing::Values(CapCase{"Mph", Unit::MPH, false, 60.0f}, CapCase{"Kph", Unit::KPH, false, 60.0f},
                      // The easy settings replace the top speed with 40 and multiply it by 1.25.
                      CapCase{"EasyMph", Unit::MPH, true, 50.0f}, CapCase{"EasyKph", Unit::KPH, true, 50.0f}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST_F(FrameworkCar, EasySettingsSteerThirtyDegreesAndRaiseTheSlipLimit) {
    cartest::CarOptions options;
    options.easySettings = true;
    Car(options);
    Input::SetScriptedAxis("Horizontal", 1.0f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(car->CurrentSteerAngle(), 30.0f);
    EXPECT_FLOAT_EQ(Wheel(0)->steerAngle, 30.0f);
    // Index 2 is a rear wheel, and steering reaches the front pair only.
    EXPECT_FLOAT_EQ(Wheel(2)->steerAngle, 0.0f);
    EXPECT_FLOAT_EQ(car->SlipLimit, 10.0f);
    // The settings have been applied in every frame since the car was built, so an exact factor of
    // 9 also shows that the multiplier does not compound.
    EXPECT_FLOAT_EQ(car->FullTorqueOverAllWheels, 9.0f * car->BaseMaxTorque);
}

// ---- motor torque ----

TEST_F(FrameworkCar, MotorTorqueIsClampedPerWheelAndTurnsIntoACounterTorqueAboveTheRpmLimit) {
    Car();
    // A kinematic body stays where it is put, so the wheels hang in the air for the whole test.
    car->Rigidbody->isKinematic = true;
    car->transform()->SetPosition({0, 50, 0});  // wheels spin free in the air
    // With 0 the traction step changes the torque by nothing, and the value set below stays as it
    // is.
    car->TractionControl = 0.0f;
    // A quarter of this is 25000 per wheel, far beyond the limit of 2000.
    car->FullTorqueOverAllWheels = 100000.0f;
    car->CurrentTorque = car->FullTorqueOverAllWheels;
    engine.Step(1);
    // The scripted throttle is still 0, so full throttle is given by calling Move directly.
    car->Move(0.0f, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Wheel(i)->motorTorque, 2000.0f) << "wheel " << i;

    for (int frame = 0; frame < 500 && Wheel(0)->rpm() <= car->maxRPM; ++frame) {
        car->Move(0.0f, 1.0f, 0.0f, 0.0f);
        engine.Step(1);
    }
    // Without this speed the last check would test the ordinary clamp and not the counter torque.
    ASSERT_GT(Wheel(0)->rpm(), car->maxRPM);
    car->Move(0.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Wheel(0)->motorTorque, -car->autoTorqueToMatchRPM);
}

TEST_F(FrameworkCar, ABrakeWhileEveryDrivenWheelSlipsLeavesAFiniteTorque) {
    Car();
    car->Rigidbody->isKinematic = true;
    car->transform()->SetPosition({0, 50, 0});  // airborne: each wheel reports zero slip
    car->SlipLimit = 0.0f;                      // ...which counts as slipping
    // Lets the new position take hold before the pose fields are set by hand below.
    engine.Step(1);
    // Overrides what LateUpdate saved: the position now lies one unit ahead of prevpos, so the
    // movement points along the nose and the footbrake selects the super brake.
    car->prevpos = car->transform()->position() - car->transform()->forward();  // it moved forwards
    car->fwd = car->transform()->forward();
    car->Move(0.0f, 0.0f, -1.0f, 0.0f);  // super brake
    EXPECT_TRUE(std::isfinite(car->CurrentTorque));
    // The brake sets the torque to its ceiling, and the slipping wheels can then only take some of
    // it away.
    EXPECT_LE(car->CurrentTorque, car->FullTorqueOverAllWheels);
    car->prevpos = car->transform()->position() + car->transform()->forward();  // now rolling back
    // A throttle of 0 times an unbounded torque would be NaN, so the wheels must read exactly 0
    // here.
    car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(std::isnan(Wheel(i)->motorTorque)) << "wheel " << i;
        EXPECT_FLOAT_EQ(Wheel(i)->motorTorque, 0.0f) << "wheel " << i;
    }
}

// ---- braking ----

TEST_F(FrameworkCar, BrakingWhileRollingForwardFadesTheSpeedThenReverses) {
    Car();
    DriveTo(15.0f);
    ASSERT_GT(cartest::ForwardSpeed(car), 14.0f);
    // Full reverse throttle is a full footbrake: it slows the car while it rolls forward and
    // reverses it once it stands.
    Throttle(-1.0f);
    float previous = cartest::ForwardSpeed(car);
    bool frontBraked = false;
    int frame = 0;
    for (; frame < 500 && cartest::ForwardSpeed(car) > 0.05f; ++frame) {
        engine.Step(1);
        const float speed = cartest::ForwardSpeed(car);
        // The small allowance covers physics jitter; braking must not speed the car up.
        EXPECT_LE(speed, previous + 0.05f) << "frame " << frame;
        previous = speed;
        // With the handbrake released the rear wheels never brake.
        EXPECT_FLOAT_EQ(Wheel(2)->brakeTorque, 0.0f);
        EXPECT_FLOAT_EQ(Wheel(3)->brakeTorque, 0.0f);
        // An exact comparison works because a full pedal multiplies BrakeTorque by 1. It can match
        // only above 5 mph, as below that the brake is released for reversing.
        if (Wheel(0)->brakeTorque == car->BrakeTorque) frontBraked = true;
    }
    EXPECT_TRUE(frontBraked);
    EXPECT_LT(frame, 500) << "the car never came to rest";
    // Three more seconds with the pedal still held.
    engine.Step(150);
    EXPECT_LT(cartest::ForwardSpeed(car), -1.0f) << "once standing, the brake reverses";
}

TEST_F(FrameworkCar, TheHandbrakeLocksTheRearWheelsWithFiniteForces) {
    Car();
    DriveTo(12.0f);
    Throttle(0.0f);
    // Space is the default handbrake key of the controller.
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(20);
    const Vector3 velocity = car->Rigidbody->velocity();
    // The handbrake torque is the largest float there is, so an overflow in the wheel physics
    // would show up here as an infinite or NaN velocity.
    ASSERT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
    EXPECT_TRUE(std::isinf(Wheel(2)->brakeTorque) || Wheel(2)->brakeTorque > 1e30f);
    EXPECT_NEAR(Wheel(2)->rpm(), 0.0f, 1.0f);
    EXPECT_NEAR(Wheel(3)->rpm(), 0.0f, 1.0f);
    EXPECT_LT(cartest::ForwardSpeed(car), 12.0f);
    // The handbrake acts on the rear pair, and with no footbrake the front wheels must roll
    // freely.
    EXPECT_EQ(Wheel(0)->brakeTorque, 0.0f);
}

// ---- traction control ----

class Traction : public FrameworkCar {
  protected:
    struct Launch {
        float meanSlip;  // of the driven (rear) wheels
        float speed;     // at the end
    };
    // A rear-wheel-drive full-throttle launch on a slippery surface.
    Launch LaunchOnIce(float tractionControl) {
        Car();
        // Lowers the grip of the tyres themselves, as the ground is shared by all the tests.
        for (int i = 0; i < 4; ++i) Wheel(i)->forwardFriction.stiffness = 0.25f;
        car->carDriveType = CarController::CarDriveType::RearWheelDrive;
        car->TractionControl = tractionControl;
        // Load used the same formula with the old TractionControl value, so the starting torque
        // has to be worked out again.
        car->CurrentTorque = car->FullTorqueOverAllWheels * (1.0f - tractionControl);
        Throttle(1.0f);
        float sum = 0.0f;
        int samples = 0;
        for (int frame = 0; frame < 250; ++frame) {
            engine.Step(1);
            if (frame < 50) continue;  // past the torque ramp
            for (int i = 2; i < 4; ++i) {
                WheelHit hit;
                // A wheel off the ground has no slip to measure and would pull the mean towards 0.
                if (!Wheel(i)->GetGroundHit(hit)) continue;
                sum += hit.forwardSlip;
                ++samples;
            }
        }
        // No samples means no contact at all, and 0 avoids dividing by zero.
        return {samples ? sum / static_cast<float>(samples) : 0.0f, cartest::ForwardSpeed(car)};
    }
};

TEST_F(Traction, ControlHoldsTheDrivenWheelsAtTheSlipLimit) {
    const Launch launch = LaunchOnIce(1.0f);
    // The torque hunts around the limit in steps, falling when a wheel slips and rising when it
    // grips, so the mean may be half a limit away.
    EXPECT_NEAR(launch.meanSlip, car->SlipLimit, 0.5f * car->SlipLimit);
    EXPECT_GT(car->CurrentTorque, 0.0f);
    // On ice the wheels can use only part of the torque, so a working control settles well below
    // the maximum.
    EXPECT_LT(car->CurrentTorque, 0.5f * car->FullTorqueOverAllWheels);
    EXPECT_GT(launch.speed, 4.0f);
}

TEST_F(Traction, WithoutControlTheWheelsSpinFarPastTheLimitAndTheCarIsSlower) {
    const Launch launch = LaunchOnIce(0.0f);
    EXPECT_GT(launch.meanSlip, 10.0f * car->SlipLimit);
    // With control at 0 the step size is 0 as well, so the torque stays where the launch put it.
    EXPECT_FLOAT_EQ(car->CurrentTorque, car->FullTorqueOverAllWheels);
    EXPECT_LT(launch.speed, 4.0f);
}

// ---- reload, destroy and restore ----

TEST_F(FrameworkCar, TheReloadKeyPutsTheCarTwoUnitsAboveItsRestorePointAtRest) {
    Car();
    car->lastRestorePosition = {30, 0.5f, 40};
    car->lastRestoreDirection = Vector3(1, 0, 0);
    // The car must be moving before the reload, or the check for rest at the end would prove
    // nothing.
    DriveTo(8.0f);
    Input::SetScriptedKey(KeyCode::E, true);
    engine.Step(1);
    const Vector3 p = car->transform()->position();
    EXPECT_NEAR(p.x, 30.0f, 1e-3f);
    // The saved height of 0.5 plus the lift of 2.
    EXPECT_NEAR(p.y, 2.5f, 1e-3f);
    EXPECT_NEAR(p.z, 40.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(car->transform()->forward(), Vector3(1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_LT(car->Rigidbody->velocity().magnitude(), 1e-3f);
}

TEST_F(FrameworkCar, DestroyingDropsFourLooseWheelsAndRestoringPutsThemBack) {
    Car();
    EXPECT_FALSE(car->GetDestroyed());
    car->DestroyCar();
    EXPECT_TRUE(car->GetDestroyed());
    // The inactive hubs object is what marks the car as destroyed.
    EXPECT_FALSE(car->WheelsHubs->activeSelf());
    GameObject* container = GameObject::Find("_FAKE_WHEELS");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->transform()->childCount(), 4);
    ASSERT_EQ(car->fakeWheelList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        GameObject* fake = car->fakeWheelList[i].get();
        EXPECT_TRUE(fake->activeSelf());
        EXPECT_LT(
            Vector3::Distance(fake->transform()->position(), car->WheelMeshes[i]->transform()->position()),
            1e-3f);
        EXPECT_NE(fake->GetComponent<Rigidbody>(), nullptr);
    }
    // The colliders went inactive with the hubs, and inactive wheels count as off the ground.
    EXPECT_TRUE(car->GetAllWheelsInTheAir());
    car->RestoreCar();
    EXPECT_FALSE(car->GetDestroyed());
    // The copies are hidden and kept, ready for the next time the car is destroyed.
    for (const auto& fake : car->fakeWheelList) EXPECT_FALSE(fake->activeSelf());
    EXPECT_EQ(container->transform()->childCount(), 4) << "the loose wheels are made once";
}

TEST_F(FrameworkCar, LightsDriverAndPartsAreOptional) {
    Car();
    car->HideDriver();
    car->SetSceneTimeType(false);
    car->SetPartsEnabled(true);

    GameObject* other = GameObject::Create("Other");
    GameObject* lights = GameObject::Create("Lights");
    lights->transform()->SetParent(other->transform(), false);
    GameObject* driver = GameObject::Create("Driver");
    driver->transform()->SetParent(other->transform(), false);
    // The controller looks up its children as it wakes, so the lights and driver have to be in
    // place before it is added.
    auto* lit = other->AddComponent<CarController>();
    lit->SetSceneTimeType(true);
    EXPECT_FALSE(lights->activeSelf());
    lit->SetSceneTimeType(false);
    EXPECT_TRUE(lights->activeSelf());
    lit->HideDriver();
    EXPECT_FALSE(driver->activeSelf());
}

TEST_F(FrameworkCar, WarnsOnceAboutAMissingHeadsUpManager) {
    // Capturing starts before the car is built, because the warning comes in its first frame,
    // during the settling steps.
    LogCapture log;
    Car();
    engine.Step(5);
    const std::string text =
        "WARNING: There is no InGameHudManager in the scene, you need one to make car controller works";
    int count = 0;
    for (const auto& message : log.messages())
        if (message.text == text) ++count;
    // About 30 frames have run by now, so a warning in each frame would give a much higher count.
    EXPECT_EQ(count, 1);
}

// ---- the player's inputs ----

struct InputCase {
    std::string name;
    bool mobileControls;
    int inputIndex;
    std::vector<std::string> buttonsHeld;
    float horizontal, vertical, tilt;
    bool alternateAxis;
    bool automaticAcceleration;
    // Scales the axes when a manager exists.
    float managerSensitivity;  // 0: no car manager
    float expectedH, expectedV;
};

// Test names and failure messages show the case by its name.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerInput : public FrameworkCar, public ::testing::WithParamInterface<InputCase> {
  protected:
    // Virtual buttons and the chosen input index are static, so a button left registered would
    // reach the next case.
    void TearDown() override {
        for (const char* name : {"Left", "Right", "Accel", "Brake"})
            ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
        GameConfiguration::SELECTED_INPUT_INDEX = 0;
        FrameworkCar::TearDown();
    }
};

TEST_P(PlayerInput, SteeringAndThrottleComeFromTheChosenControls) {
    const InputCase& c = GetParam();
    Car();
    // A value other than 1 shows that the buttons are scaled by it: Left must give -0.8, not -1.
    car->directionalInputSentitity = 0.8f;
    car->alternateAxis = c.alternateAxis;
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<InGameHudManager>()->mobileControls = c.mobileControls;
    if (c.managerSensitivity > 0.0f) {
        auto* manager = managers->AddComponent<CarManager>();
        manager->inputDirectionalSensitivity = c.managerSensitivity;
        manager->automaticAcceleration = c.automaticAcceleration;
    }
    GameConfiguration::SELECTED_INPUT_INDEX = c.inputIndex;
    for (const std::string& button : c.buttonsHeld) ZORCrossPlatformInputManager::SetButtonDown(button);
    Input::SetScriptedAxis("Horizontal", c.horizontal);
    Input::SetScriptedAxis("Vertical", c.vertical);
    Input::SetScriptedAcceleration({c.tilt, 0, 0});
    engine.Step(2);
    // h and v hold the input after scaling and swapping, just before it goes to the drive step.
    EXPECT_NEAR(car->h, c.expectedH, 1e-5f);
    EXPECT_NEAR(car->v, c.expectedV, 1e-5f);
}

// Some cases carry inputs that must be ignored: LeftButton also pushes both axes to 1, and Tilt
// also holds Left. The unequal axis values in AlternateAxisSwaps show that the two trade places.
// The first case gives 1 times the manager's 0.5, and automatic acceleration turns an idle
// throttle into 1.
INSTANTIATE_TEST_SUITE_P(
    Controls, PlayerInput,
    ::testing::Values(
        InputCase{
            "AxesScaledByTheManagersSensitivity", false, 0, {}, 1, 1, 0, false, false, 0.5f, 0.5f, 0.5f},
        InputCase{"LeftButton", true, 0, {"Left"}, 1, 1, 0, false, false, 0, -0.8f, 0},
        InputCase{"RightButtonAndAccel", true, 0, {"Right", "Accel"}, 0, 0, 0, false, false, 0, 0.8f, 1},
        InputCase{"BrakeButtonReverses", true, 0, {"Brake"}, 0, 0, 0, false, false, 0, 0, -1},
        InputCase{"AccelWinsOverBrake", true, 0, {"Accel", "Brake"}, 0, 0, 0, false, false, 0, 0, 1},
        InputCase{"Tilt", true, 1, {"Left"}, 0, 0, 0.3f, false, false, 0, 0.3f, 0},
        InputCase{"AlternateAxisSwaps", false, 0, {}, 0.2f, 0.7f, 0, true, false, 0, 0.7f, 0.2f},
        InputCase{"AutomaticAcceleration", false, 0, {}, 0, 0, 0, false, true, 1, 0, 1}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST_F(FrameworkCar, InTwoDimensionsTheCarKeepsToItsPlaneAndDoesNotSteer) {
    Car();
    car->lockedTo2D = true;
    car->manual2DRotationAllowedIn = true;
    Input::SetScriptedAxis("Horizontal", 1.0f);
    engine.Step(1);
    EXPECT_EQ(static_cast<int>(car->Rigidbody->constraints), 98);
    // Steering is at full input here, yet the wheels must stay straight.
    EXPECT_FLOAT_EQ(car->CurrentSteerAngle(), 0.0f);
    // Airborne, the steering input spins the car about its x axis instead.
    car->transform()->SetPosition({0, 30, 0});
    // Starting from no spin, any rotation found below comes from the steering input.
    car->Rigidbody->SetAngularVelocity(Vector3::zero);
    // The spin is added in small amounts per frame, so the test asks for its direction and not for
    // a size.
    engine.Step(2);
    EXPECT_GT(car->Rigidbody->angularVelocity().x, 0.0f);
}

// ---- launch and boost ----

TEST_F(FrameworkCar, TheFirstThrottleLaunchesTheCarOnce) {
    Car();
    car->firstAccelerationAllowed = true;
    car->firstAccelerationForce = 10.0f;
    Throttle(1.0f);
    engine.Step(1);
    EXPECT_FALSE(car->firstAccelerationAllowed);
    // One frame of suspension, drag and tyre forces may take a little off the launch speed of 10.
    EXPECT_GT(cartest::ForwardSpeed(car), 9.0f);
}

TEST_F(FrameworkCar, ABoostHoldsItsSpeedForItsTime) {
    Car();
    // EnableBoost is ignored without this flag.
    car->boostAllowed = true;
    car->boostTime = 0.5f;
    car->boostForce = 20.0f;
    car->EnableBoost();
    // 0.2 s of the 0.5 s boost; the 30 frames after it take the total to 0.8 s, past the end.
    engine.Step(10);
    EXPECT_NEAR(cartest::ForwardSpeed(car), 20.0f, 1.0f);
    engine.Step(30);
    EXPECT_LE(car->actualBoostTime, 0.0f);
    // The car would coast on for a while, so it is stopped by hand to show that nothing pushes it
    // back to 20.
    car->Rigidbody->SetVelocity(Vector3::zero);
    engine.Step(5);
    EXPECT_LT(cartest::ForwardSpeed(car), 1.0f) << "the boost no longer holds the speed";
}

TEST_F(FrameworkCar, TheBoostKeyBoostsEveryCarThatMayBoost) {
    Car();
    car->boostAllowed = true;
    car->boostTime = 1.0f;
    cartest::CarOptions other;
    other.position = {10, 0.9f, 0};
    // This car keeps boostAllowed off, so the same key press must leave its timer at 0 or below.
    CarController* grounded = cartest::BuildCar(other);
    GameObject::Create("Boost")->AddComponent<SimpleBoostManager>();
    Input::SetScriptedKey(KeyCode::B, true);
    engine.Step(1);
    // The timer starts at 1 and may already have lost a frame's 0.02 s.
    EXPECT_GT(car->actualBoostTime, 0.9f);
    EXPECT_LE(grounded->actualBoostTime, 0.0f);
}

TEST_F(FrameworkCar, HittingAnotherCarEndsTheBoost) {
    Car();
    cartest::CarOptions other;
    // Covering 12 units at 15 m/s takes 0.8 s, well inside the 75 frames, or 1.5 s, stepped below.
    other.position = {0, 0.9f, 12};
    other.name = "Obstacle";
    cartest::BuildCar(other);
    engine.Step(5);
    car->boostAllowed = true;
    // Much longer than the test runs, so the timer cannot reach 0 by itself and the collision has
    // to end the boost.
    car->boostTime = 5.0f;
    car->boostForce = 15.0f;
    car->EnableBoost();
    LogCapture log;
    engine.Step(75);
    EXPECT_TRUE(log.Contains("Disable boost for Car"));
    EXPECT_LE(car->actualBoostTime, 0.0f);
    // The hit cuts the velocity to 1 m/s along the nose, far from the boost speed of 15.
    EXPECT_LT(cartest::ForwardSpeed(car), 5.0f);
}

}  // namespace
