/*
 * Runs a code-built motorbike in a simulated engine and checks throttle, gears, torque, reverse,
 * power shift and crashes by reading the controller's public fields. The fixture lays the ground
 * first, then Bike() builds the machine and lets it settle before a test presses anything. Tests
 * act through named virtual buttons or scripted keys, step the engine, and then compare state.
 * Button and key state is static, so it outlives a single test and TearDown has to clear it.
 */
#include "game/framework/vehicles/MotorbikeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/MotorbikeTestScene.h"

namespace {

EngineOptions FiftyFramesASecond() {
    EngineOptions o;
    // At 50 frames a second one Step is 0.02 s, so Step(25) is half a second and 50 * 8 frames are
    // eight seconds. The timings expected below depend on this rate.
    o.simulatedFps = 50.0f;
    return o;
}

// A button that a new test holds must be listed here too, or it stays registered when the next
// test starts.
const char* const kBikeButtons[] = {"Accel", "Brake", "Left", "Right"};

class Motorbike : public ::testing::Test {
  protected:
    void SetUp() override { cartest::BuildGround(); }
    // Several tests end with a button or key still held; clearing here, even after a failed
    // ASSERT, keeps that press from driving the next test's bike.
    void TearDown() override {
        for (const char* name : kBikeButtons) ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
        Input::Reset();
    }

    // The result is also kept in `built`, which is how the crash test reaches the rider. Simulated
    // time has already passed on return, so scenery that must be there from the start is created
    // before this call.
    MotorbikeController* Bike(const biketest::BikeOptions& options = {}) {
        built = biketest::BuildBike(options);
        engine.Step(25);  // settle on the suspension
        return built.controller;
    }
    static void Hold(const char* button) { ZORCrossPlatformInputManager::SetButtonDown(button); }
    static void Release(const char* button) { ZORCrossPlatformInputManager::SetButtonUp(button); }

    // Constructed with the fixture, hence already running when SetUp creates the ground.
    Engine engine{FiftyFramesASecond()};
    biketest::Bike built;
};

// ---- the torque table ----

struct ShareCase {
    float rpm;
    float share;
};
// GoogleTest prints the parameter with this operator, so a failure shows the rpm instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ShareCase& c) {
    return os << c.rpm << " rpm";
}

class TorqueShare : public ::testing::TestWithParam<ShareCase> {};

// The slot is the rpm divided by 250 and cut to a whole number: 249 gives slot 0 and 0.6, 250
// gives slot 1 and 0.65, 1750 gives slot 7 and the peak of 1.0.
TEST_P(TorqueShare, TheTableIsIndexedByRpmOverTwoHundredFifty) {
    EXPECT_FLOAT_EQ(MotorbikeController::GetEnginePerformance(GetParam().rpm), GetParam().share);
}

// The pairs 249/250, 2249/2250 and 5249/5250 sit on both sides of a slot border. 9000 and -100 lie
// beyond the two ends, where the end values must hold.
INSTANTIATE_TEST_SUITE_P(
    EngineRpm, TorqueShare,
    ::testing::Values(ShareCase{0.0f, 0.6f}, ShareCase{249.0f, 0.6f}, ShareCase{250.0f, 0.65f},
                      ShareCase{1750.0f, 1.0f}, ShareCase{2249.0f, 1.0f}, ShareCase{2250.0f, 0.95f},
                      ShareCase{4000.0f, 0.36f}, ShareCase{5249.0f, 0.1f}, ShareCase{5250.0f, 0.05f},
                      ShareCase{9000.0f, 0.05f}, ShareCase{-100.0f, 0.6f}),
    [](const auto& info) {
        // Test names allow no minus sign, so 1000 is added first: -100 becomes
        // "rpm_900_less_1000".
        return "rpm_" + std::to_string(static_cast<int>(info.param.rpm + 1000)) + "_less_1000";
    });

// ---- set-up ----

TEST_F(Motorbike, MakesTwoWheelCollidersOnTheCentreLineWithTheirCurves) {
    MotorbikeController* bike = Bike();
    ASSERT_EQ(bike->wheelList.size(), 2u);
    const MotorbikeWheel& front = bike->wheelList[0];
    const MotorbikeWheel& rear = bike->wheelList[1];
    ASSERT_TRUE(front.collider && rear.collider);
    // The name joins the wheel mesh's name and its counter, as SetWheelComponent builds it.
    EXPECT_EQ(front.collider->gameObject()->name(), "FrontWheel_wheel_1");
    EXPECT_EQ(rear.collider->gameObject()->name(), "BackWheel_wheel_2");
    EXPECT_FALSE(front.drive);
    EXPECT_TRUE(rear.drive);
    EXPECT_FLOAT_EQ(front.maxSteer, 30.0f);
    EXPECT_FLOAT_EQ(rear.maxSteer, 0.0f);
    EXPECT_FLOAT_EQ(front.collider->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(front.collider->radius, 0.3f);
    EXPECT_FLOAT_EQ(front.collider->suspensionDistance, 0.2f);
    EXPECT_FLOAT_EQ(front.collider->suspensionSpring.spring, 35000.0f);
    EXPECT_FLOAT_EQ(front.collider->forwardFriction.asymptoteValue, 0.5f);
    EXPECT_FLOAT_EQ(front.collider->sidewaysFriction.extremumSlip, 0.2f);
    EXPECT_TRUE(front.collider->isGrounded() && rear.collider->isGrounded()) << "standing on both wheels";
}

// ---- throttle, gears and torque ----

TEST_F(Motorbike, FullThrottleTakesAQuarterSecondToReachOneHundred) {
    MotorbikeController* bike = Bike();
    Hold("Accel");
    // Twelve frames are 0.24 s and the thirteenth makes 0.26 s, so the two checks enclose the
    // quarter second to within one frame.
    engine.Step(12);
    EXPECT_LT(bike->actualAcceleration, 100.0f) << "0.24 s";
    engine.Step(1);
    EXPECT_FLOAT_EQ(bike->actualAcceleration, 100.0f) << "0.26 s";
    Release("Accel");
    // Two frames are 0.04 s. Falling as slowly as it rose, the throttle would have lost only about
    // 16 of its 100, so zero here means that release does not mirror the ramp.
    engine.Step(2);
    EXPECT_FLOAT_EQ(bike->actualAcceleration, 0.0f) << "no key, no throttle";
}

TEST_F(Motorbike, AcceleratingShiftsUpAndTheTorqueFollowsGearAndRpm) {
    MotorbikeController* bike = Bike();
    Hold("Accel");
    int highestGear = 1;
    for (int frame = 0; frame < 50 * 8; ++frame) {
        engine.Step(1);
        // The highest gear is remembered because the gear at the last frame may be a lower one.
        highestGear = std::max(highestGear, bike->actualGear);
        // Recomputed from the fields as they stand after the step. Torque, gear and rpm must
        // therefore belong together: a shift made after the torque was worked out would fail here.
        const float expected = bike->curTorque * bike->gearList[static_cast<size_t>(bike->actualGear)] *
                               MotorbikeController::GetEnginePerformance(bike->engineRPM);
        ASSERT_FLOAT_EQ(bike->actualTorque, expected) << "frame " << frame;
        ASSERT_LT(bike->engineRPM, bike->engineLimit) << "the limiter holds";
    }
    EXPECT_GE(highestGear, 2) << "shifted up above 4000 rpm";
    EXPECT_GT(biketest::ForwardSpeed(bike), 5.0f) << "it drove forward";
}

TEST_F(Motorbike, TheBrakeAtRestShiftsIntoReverseAndDrivesBackwards) {
    MotorbikeController* bike = Bike();
    Hold("Brake");
    engine.Step(50 * 2);
    // Gear 0 is reverse, the first entry of gearList; the forward gears start at 1.
    EXPECT_EQ(bike->actualGear, 0);
    EXPECT_LT(biketest::ForwardSpeed(bike), -0.5f) << "backwards";
    // Speed() is four times the body speed, so the margin of 2 is half a metre a second.
    EXPECT_LE(bike->Speed(), bike->speedBeforeTorque + 2.0f) << "no drive above the reverse speed";
    Release("Brake");
    Hold("Accel");
    // The bike is still rolling backwards when the throttle opens, so the two seconds also cover
    // stopping it.
    engine.Step(50 * 2);
    EXPECT_GE(bike->actualGear, 1) << "forward throttle at low speed leaves reverse";
}

TEST_F(Motorbike, BrakingAtRestKeepsTheRearGripFinite) {
    MotorbikeController* bike = Bike();
    Hold("Brake");
    for (int frame = 0; frame < 50 * 3; ++frame) {
        // Checking after every single frame stops at the first bad value and names its frame,
        // before it can spread through the physics into the pose.
        engine.Step(1);
        const float grip = bike->wheelList[1].collider->forwardFriction.stiffness;
        ASSERT_TRUE(std::isfinite(grip)) << "frame " << frame;
        ASSERT_TRUE(std::isfinite(bike->transform()->position().y)) << "frame " << frame;
    }
}

TEST_F(Motorbike, TheEngineLimiterDropsFiveHundredBelowTheLimit) {
    MotorbikeController* bike = Bike({.position = {0, 30, 0}});
    // By now the bike has fallen for the half second of settling, little more than a metre under
    // normal gravity, so it is frozen far above the ground.
    bike->myRigidbody->useGravity = false;
    bike->myRigidbody->isKinematic = true;  // the rear wheel spins free in the air
    Hold("Accel");
    float highest = 0.0f;
    bool dropped = false;
    float previous = 0.0f;
    for (int frame = 0; frame < 50 * 10; ++frame) {
        engine.Step(1);
        highest = std::max(highest, bike->engineRPM);
        // A loss of more than 300 within one frame counts as the limiter's cut of 500; the gap
        // leaves room for rpm regained in the same frame, while small wobbles stay below it.
        if (previous > bike->engineRPM + 300.0f) dropped = true;
        previous = bike->engineRPM;
    }
    EXPECT_LT(highest, bike->engineLimit);
    EXPECT_GT(highest, 5000.0f);
    EXPECT_TRUE(dropped);
}

// ---- power shift and wheelie ----

TEST_F(Motorbike, PowerShiftLiftsTheFrontWheelAndDrainsTheReserve) {
    MotorbikeController* bike = Bike();
    // With automatic shifting off, the gear set by hand stays at 3 for the whole test.
    bike->automaticGears = false;
    bike->actualGear = 3;
    Hold("Accel");
    Input::SetScriptedKey(KeyCode::LeftShift, true);
    auto keepSpeed = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set again before each step, because drive and drag would otherwise change the speed.
            // 15 times 4 is 60, above the 50 a power shift needs.
            bike->myRigidbody->SetVelocity(bike->transform()->forward() * 15.0f);  // speed 60
            engine.Step(1);
        }
    };
    // Half a second: the wheelie rises 30 * 0.5 = 15 degrees and the reserve falls from 100 to 95.
    keepSpeed(25);
    EXPECT_TRUE(bike->shifting);
    EXPECT_FLOAT_EQ(bike->curTorque, bike->shiftChangeForce);
    EXPECT_NEAR(bike->actualWheelie, 15.0f, 1.0f) << "30 degrees a second for half a second";
    EXPECT_NEAR(bike->powerShift, 100.0f - 10.0f * 0.5f, 0.5f);
    const Vector3 pitch = bike->MainBody->localEulerAngles();
    // Euler angles may be reported from 0 to 360, so a nose-up pitch of -15 can read as 345;
    // subtracting 360 makes it comparable.
    EXPECT_NEAR(pitch.x > 180.0f ? pitch.x - 360.0f : pitch.x, -bike->actualWheelie, 0.5f) << "nose up";
    Input::SetScriptedKey(KeyCode::LeftShift, false);
    // At 60 degrees a second the 15 degrees are gone after 0.25 s, well inside these 26 frames.
    keepSpeed(26);
    EXPECT_FALSE(bike->shifting);
    EXPECT_FLOAT_EQ(bike->actualWheelie, 0.0f) << "comes down twice as fast";
    EXPECT_FLOAT_EQ(bike->curTorque, bike->enginePower);
}

TEST_F(Motorbike, NoPowerShiftInFirstGearOrBelowFifty) {
    MotorbikeController* bike = Bike();
    Input::SetScriptedKey(KeyCode::LeftShift, true);
    engine.Step(25);
    EXPECT_FALSE(bike->shifting);
    EXPECT_FLOAT_EQ(bike->actualWheelie, 0.0f);
    EXPECT_FLOAT_EQ(bike->powerShift, 100.0f);
}

// ---- crash and restore ----

struct CrashCase {
    // Also used as the test's name suffix, so letters and digits only.
    std::string name;
    bool crashingAllowed;
    float speed;  // motorbike units: body speed x 4
    bool crashes;
    bool wallIsATrigger = false;
};
std::ostream& operator<<(std::ostream& os, const CrashCase& c) {
    return os << c.name;
}

class MotorbikeCrash : public Motorbike, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(MotorbikeCrash, HittingAWallThrowsTheRiderOffOnlyWhenAllowedAndFast) {
    const CrashCase& c = GetParam();
    // The wall has to stand before Bike() runs the settling frames. Its near face is at z = 11.5,
    // half its depth in front of the centre.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 12});
    auto* wallBox = wall->AddComponent<BoxCollider>();
    wallBox->size = {20, 2, 1};
    wallBox->isTrigger = c.wallIsATrigger;
    MotorbikeController* bike = Bike({.withRider = true, .crashingAllowed = c.crashingAllowed});
    Transform* rider = built.rider->transform();
    bool crashed = false;
    for (int frame = 0; frame < 50 && !crashed; ++frame) {
        // At 80 this is 20 m/s, or 0.4 m a frame, so 50 frames are enough to cover the distance to
        // the wall.
        bike->myRigidbody->SetVelocity(bike->transform()->forward() * (c.speed / 4.0f));
        engine.Step(1);
        crashed = bike->CrashState();
    }
    EXPECT_EQ(crashed, c.crashes);
    EXPECT_EQ(rider->parent() == nullptr, c.crashes);
    if (!c.crashes) return;
    // MotorbikerIK sets the crash flag; this extra frame gives the controller time to act on it.
    engine.Step(1);
    EXPECT_FALSE(bike->GetCameraUpdateAllowed()) << "the camera waits";
    EXPECT_FALSE(bike->wheelList[0].collider->enabled()) << "wheel colliders off";
    // BuildBike leaves these spheres disabled, so finding one enabled proves that the crash
    // switched it on.
    EXPECT_TRUE(bike->frontWheel->gameObject()->GetComponent<SphereCollider>()->enabled())
        << "mesh colliders on";
    // Together with the step above this makes 240 frames, 4.8 s after the crash. The next 20 bring
    // it to 5.2 s, so the restore must fall between the two checks.
    engine.Step(50 * 5 - 11);
    EXPECT_TRUE(bike->CrashState()) << "still down before 5 s";
    engine.Step(20);
    EXPECT_FALSE(bike->CrashState()) << "restored after 5 s";
    EXPECT_EQ(rider->parent(), bike->MainBody.get());
    EXPECT_NEAR(bike->transform()->eulerAngles().z, 0.0f, 1.0f) << "upright";
}

// The second and third cases each change one condition of the first. The last keeps its speed and
// permission but makes the wall a trigger, which the crash probe must ignore.
INSTANTIATE_TEST_SUITE_P(WallAhead, MotorbikeCrash,
                         ::testing::Values(CrashCase{"AllowedAndFast", true, 80.0f, true},
                                           CrashCase{"AllowedButSlow", true, 40.0f, false},
                                           CrashCase{"FastButNotAllowed", false, 80.0f, false},
                                           CrashCase{"ThroughAZone", true, 80.0f, false, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
