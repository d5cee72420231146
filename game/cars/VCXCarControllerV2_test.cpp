#include "game/cars/VCXCarControllerV2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/services/LogCapture.h"
#include "game/cars/CarRigTesting.h"
#include "game/cars/VCXEnterExitCar.h"

namespace {

class CarModel : public CarRig {};

// ---- engine and gearbox ----

TEST_F(CarModel, FullThrottleGoesUpThroughEveryGearToATopSpeedBelowTheCap) {
    BuildRunning();
    std::vector<int> gears{model->currentGear};
    float top = 0.0f;
    Hold(KeyCode::W, true);
    for (int i = 0; i < 40 * kFps; ++i) {
        Frames(1);
        if (model->currentGear != gears.back()) gears.push_back(model->currentGear);
        top = std::max(top, model->speed);
    }
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Into the top gear (past 1.1 × the fifth gear's speed); the spin stored in the driven wheels carries
    // the car a little past the motor's cut-off, never far.
    EXPECT_GT(top, kGearSpeeds[4] * 1.1f);
    EXPECT_LT(top, model->maxspeed * 1.1f);
    EXPECT_TRUE(model->engineRunning);
}

TEST_F(CarModel, AGearChangeTakesHalfASecondWithoutGas) {
    BuildRunning();
    Hold(KeyCode::W, true);
    int frame = 0;
    while (!model->changingGear && frame++ < 20 * kFps) Frames(1);
    ASSERT_TRUE(model->changingGear);
    EXPECT_EQ(model->currentGear, 0);
    Frames(10);
    EXPECT_LT(model->gasInput, 0.2f);
    Frames(13);
    EXPECT_TRUE(model->changingGear);
    EXPECT_EQ(model->currentGear, 0);
    Frames(3);
    EXPECT_FALSE(model->changingGear);
    EXPECT_EQ(model->currentGear, 1);
}

TEST_F(CarModel, TheStartRoutineCranksForASecondAndIsDoneAfterTwo) {
    Build();
    Frames(1);
    model->StartEngine1();
    EXPECT_TRUE(model->engineStarting);
    EXPECT_FALSE(model->engineRunning);
    Seconds(0.9f);
    EXPECT_FALSE(model->engineRunning);
    Seconds(0.2f);
    EXPECT_TRUE(model->engineRunning);
    EXPECT_TRUE(model->engineStarting);
    Seconds(1.0f);
    EXPECT_FALSE(model->engineStarting);
    EXPECT_TRUE(model->engineRunning);
    EXPECT_GT(model->engineRPM, model->minEngineRPM * 0.5f);
}

TEST_F(CarModel, KillOrStartEngineStopsARunningEngineAndStartsAStoppedOne) {
    BuildRunning();
    model->KillOrStartEngine();
    EXPECT_FALSE(model->engineRunning);
    Seconds(1.0f);
    EXPECT_EQ(model->fuelInput, 0.0f);
    EXPECT_LT(model->engineRPM, 500.0f);
    model->KillOrStartEngine();
    EXPECT_TRUE(model->engineStarting);
    model->KillOrStartEngine();  // while starting: nothing
    EXPECT_TRUE(model->engineStarting);
    Seconds(2.2f);
    EXPECT_TRUE(model->engineRunning);
}

TEST_F(CarModel, AStoppedEngineGivesNoTorque) {
    BuildRunning();
    model->KillOrStartEngine();
    Hold(KeyCode::W, true);
    Seconds(2.0f);
    EXPECT_EQ(model->RearLeftWheelCollider->motorTorque, 0.0f);
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

// ---- standing, braking and reversing ----

TEST_F(CarModel, AParkedCarWithTheEngineRunningDoesNotCreep) {
    BuildRunning();
    const Vector3 start = car->transform()->position();
    Seconds(5.0f);
    const Vector3 moved = car->transform()->position() - start;
    EXPECT_LT(Vector3(moved.x, 0, moved.z).magnitude(), 0.05f);
}

TEST_F(CarModel, FullBrakeAtAStandstillReversesButNotPastTheReverseLimit) {
    BuildRunning();
    Hold(KeyCode::S, true);
    Seconds(0.5f);
    float pull = 0.0f, braking = 0.0f;
    for (int i = 0; i < kFps; ++i) {
        Frames(1);
        EXPECT_TRUE(model->reversing);
        pull = std::min(pull, model->RearLeftWheelCollider->motorTorque);
        braking = std::max(braking, model->RearLeftWheelCollider->brakeTorque);
    }
    EXPECT_LT(pull, -500.0f);
    EXPECT_EQ(braking, 0.0f);
    float fastest = 0.0f;
    for (int i = 0; i < 20 * kFps; ++i) {
        Frames(1);
        fastest = std::max(fastest, model->speed);
    }
    EXPECT_LT(Forward(), -3.0f);
    EXPECT_LT(fastest, 55.0f + 5.0f);
}

TEST_F(CarModel, BrakingWhileRollingForwardBrakesAndDoesNotReverse) {
    BuildRunning();
    DriveTo(60.0f);
    Hold(KeyCode::S, true);
    Seconds(0.6f);  // the released gas pedal eases back to 0 first
    float front = 0.0f, rear = 0.0f, pull = 0.0f;
    for (int i = 0; i < kFps / 2; ++i) {
        Frames(1);
        EXPECT_FALSE(model->reversing);
        front = std::max(front, model->FrontLeftWheelCollider->brakeTorque);
        rear = std::max(rear, model->RearLeftWheelCollider->brakeTorque);
        pull = std::max(pull, model->RearLeftWheelCollider->motorTorque);
    }
    EXPECT_NEAR(front, model->brake, 20.0f);
    EXPECT_NEAR(rear, model->brake, 20.0f);
    EXPECT_LT(pull, 0.01f * model->engineTorque);
}

struct BrakeCase {
    const char* name;
    float friction;
};
void PrintTo(const BrakeCase& c, std::ostream* os) {
    *os << c.name;
}

class AntiLock : public CarRig, public ::testing::WithParamInterface<BrakeCase> {};

// Two cars side by side on the same surface, one with anti-lock and one without, braked together from
// speed 60.
TEST_P(AntiLock, StopsShorterThanLockedWheels) {
    Ground(GetParam().friction);
    Build([](VCXCarControllerV2& m) { m.ABS = false; });
    VCXCarControllerV2* locked = model;
    locked->transform()->SetPosition({-10, 0.9f, 0});
    Build([](VCXCarControllerV2& m) { m.ABS = true; });
    Frames(1);
    model->StartEngine1();
    locked->StartEngine1();
    Seconds(2.5f);
    DriveTo(60.0f, 40.0f);
    ASSERT_GE(model->speed, 60.0f);
    ASSERT_GT(locked->speed, 55.0f);
    Hold(KeyCode::S, true);
    const Vector3 startAbs = model->transform()->position(), startLocked = locked->transform()->position();
    float distAbs = -1.0f, distLocked = -1.0f;
    for (int i = 0; i < 40 * kFps && (distAbs < 0.0f || distLocked < 0.0f); ++i) {
        Frames(1);
        if (distAbs < 0.0f && model->speed < 1.0f)
            distAbs = (model->transform()->position() - startAbs).magnitude();
        if (distLocked < 0.0f && locked->speed < 1.0f)
            distLocked = (locked->transform()->position() - startLocked).magnitude();
    }
    ASSERT_GT(distAbs, 0.0f);
    ASSERT_GT(distLocked, 0.0f);
    EXPECT_LT(distAbs, distLocked * 0.95f);
}

INSTANTIATE_TEST_SUITE_P(CarModel, AntiLock, ::testing::Values(BrakeCase{"LowFriction", 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- steering ----

TEST_F(CarModel, TheSteeringLockShrinksWithSpeed) {
    BuildRunning();
    EXPECT_NEAR(model->steerAngle, 40.0f, 0.5f);
    Hold(KeyCode::D, true);
    Seconds(0.5f);
    EXPECT_NEAR(model->FrontLeftWheelCollider->steerAngle, model->steerAngle, 0.5f);
    Hold(KeyCode::D, false);
    Hold(KeyCode::W, true);
    bool sawMiddle = false;
    for (int i = 0; i < 30 * kFps && model->speed < 90.0f; ++i) {
        Frames(1);
        const float expected = 40.0f + (6.0f - 40.0f) * std::min(1.0f, model->speed / 80.0f);
        ASSERT_NEAR(model->steerAngle, expected, 0.01f + 34.0f / 80.0f * 3.0f) << "at speed " << model->speed;
        if (model->speed > 30.0f && model->speed < 50.0f) sawMiddle = true;
    }
    EXPECT_TRUE(sawMiddle);
    EXPECT_NEAR(model->steerAngle, 6.0f, 0.01f);
}

// ---- a parked car switches its model off; a driven or driverless one keeps it ----

struct ParkCase {
    const char* name;
    bool hasDoor;
    bool getincar;
    bool enabledAfter;
};
void PrintTo(const ParkCase& c, std::ostream* os) {
    *os << c.name;
}

class ParkedModel : public CarRig, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(ParkedModel, AfterTwoSeconds) {
    const ParkCase& c = GetParam();
    Build([&](VCXCarControllerV2& m) {
        if (!c.hasDoor) return;
        auto* door = m.gameObject()->AddComponent<VCXEnterExitCar>();
        door->SetEnabled(false);  // only its flag matters here
        door->getincar = c.getincar;
    });
    Seconds(1.9f);
    EXPECT_TRUE(model->enabled());
    Seconds(0.2f);
    EXPECT_EQ(model->enabled(), c.enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(CarModel, ParkedModel,
                         ::testing::Values(ParkCase{"ParkedCarSwitchesOff", true, false, false},
                                           ParkCase{"CarTheDriverGotIntoStaysOn", true, true, true},
                                           ParkCase{"CarWithoutADoorStaysOn", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- scene data ----

TEST_F(CarModel, AShortGearTableIsFilledInWithOneWarning) {
    LogCapture log;
    Build([](VCXCarControllerV2& m) {
        m.gearSpeed.resize(2);
        m.engineTorqueCurve.resize(1);
    });
    Frames(1);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1);
    EXPECT_EQ(model->gearSpeed.size(), 6u);
    EXPECT_EQ(model->engineTorqueCurve.size(), 6u);
    model->StartEngine1();
    Seconds(2.5f);
    DriveTo(150.0f, 20.0f);
    EXPECT_GT(model->currentGear, 1);
}

TEST_F(CarModel, TheLoopingSourcesAreFlatAndSoundOffSilencesThem) {
    BuildRunning();
    std::vector<AudioSource*> loops{model->engineSoundOn.get(), model->engineSoundOff.get(),
                                    model->skidSound.get(), model->windSound.get(), model->brakeSound.get()};
    for (AudioSource* s : loops) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->spatialBlend, 0.0f);
        EXPECT_TRUE(s->loop);
        EXPECT_EQ(s->transform()->parent(), car->transform());
    }
    EXPECT_GT(model->engineSoundOn->pitch, 0.5f);
    model->soundoff();
    for (AudioSource* s : loops) EXPECT_EQ(s->pitch, 0.0f);
}

}  // namespace
