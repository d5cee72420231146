/*
 * Runs whole cars through simulated frames and checks the driving model from outside, by its
 * public fields, wheel torques and movement. A test builds a car through the CarRig fixture, sets
 * scene data in the build callback, then holds keys, feeds touches or sets flags, and steps time
 * before it reads the result. Data from the callback is in place before the model's first frame,
 * while later changes show only once another frame has run. Time limits are checked a little
 * before and a little after the limit, because the simulation advances in whole frames of 1/50 s.
 */
#include "game/cars/VCXCarControllerV2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"
#include "engine/ui/Text.h"
#include "game/campaign/Missions.h"
#include "game/cars/CarRigTesting.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"

// Feeds one scripted touch per frame, before the car's own frame step reads the touches.
class TouchFeeder : public Behaviour {
  public:
    struct Step {
        TouchPhase phase;
        Vector2 position;
    };
    std::vector<Step> steps;
    void Update() override {
        // Past the last step no touch is fed. The position in the list is kept, so a test can
        // append steps between frames and they play from there.
        if (next_ >= steps.size()) return;
        Input::FeedTouch(1, steps[next_].phase, steps[next_].position);
        ++next_;
    }

  private:
    size_t next_ = 0;
};
REGISTER_COMPONENT(TouchFeeder, Behaviour) {}

namespace {

// An empty subclass that only supplies the suite name. The parameterised suites below use CarModel
// as their instantiation prefix, so the filter CarModel* selects them as well.
class CarModel : public CarRig {};

// ---- engine and gearbox ----

TEST_F(CarModel, FullThrottleGoesUpThroughEveryGearToATopSpeedBelowTheCap) {
    BuildRunning();
    std::vector<int> gears{model->currentGear};
    float top = 0.0f;
    Hold(KeyCode::W, true);
    for (int i = 0; i < 40 * kFps; ++i) {
        Frames(1);
        // Only changes are recorded, so the list shows the order of gears: a skipped gear or a
        // shift back down would break the comparison with 0 to 5.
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
    // W is still held, so a low value here can only come from the gear change taking the gas away.
    EXPECT_LT(model->gasInput, 0.2f);
    // Together with the 10 frames above this makes 23, or 0.46 s, just short of the half second.
    // The 3 frames that follow make it 26, or 0.52 s, just beyond it.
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
    // The checks fall at 0.9, 1.1 and 2.1 s, around the one-second crank and the two-second end of
    // the routine.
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
    // Stopping the engine also cuts its fuel, and the revs then need time to fall, hence the
    // second of waiting.
    EXPECT_EQ(model->fuelInput, 0.0f);
    EXPECT_LT(model->engineRPM, 500.0f);
    model->KillOrStartEngine();
    EXPECT_TRUE(model->engineStarting);
    model->KillOrStartEngine();  // while starting: nothing
    EXPECT_TRUE(model->engineStarting);
    // Longer than the two-second start, counted from the first of the two calls. If the second
    // call had stopped or restarted the engine, it might not be running by now.
    Seconds(2.2f);
    EXPECT_TRUE(model->engineRunning);
}

TEST_F(CarModel, AStoppedEngineGivesNoTorque) {
    BuildRunning();
    model->KillOrStartEngine();
    Hold(KeyCode::W, true);
    Seconds(2.0f);
    // Full gas is held, so this shows that the engine state alone blocks the torque. The rear
    // wheels are the driven ones with the default RWD.
    EXPECT_EQ(model->RearLeftWheelCollider->motorTorque, 0.0f);
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

// ---- standing, braking and reversing ----

TEST_F(CarModel, AParkedCarWithTheEngineRunningDoesNotCreep) {
    BuildRunning();
    const Vector3 start = car->transform()->position();
    Seconds(5.0f);
    const Vector3 moved = car->transform()->position() - start;
    // Height is left out, since the suspension may settle without the car creeping away.
    EXPECT_LT(Vector3(moved.x, 0, moved.z).magnitude(), 0.05f);
}

TEST_F(CarModel, FullBrakeAtAStandstillReversesButNotPastTheReverseLimit) {
    BuildRunning();
    Hold(KeyCode::S, true);
    // Gives the model time to switch to reverse, because the loop below expects reversing in each
    // of its frames.
    Seconds(0.5f);
    float pull = 0.0f, braking = 0.0f;
    for (int i = 0; i < kFps; ++i) {
        Frames(1);
        EXPECT_TRUE(model->reversing);
        pull = std::min(pull, model->RearLeftWheelCollider->motorTorque);
        braking = std::max(braking, model->RearLeftWheelCollider->brakeTorque);
    }
    // Negative torque pulls backwards. The brake pedal now acts as the gas, so the same wheel must
    // show no brake torque at all.
    EXPECT_LT(pull, -500.0f);
    EXPECT_EQ(braking, 0.0f);
    float fastest = 0.0f;
    for (int i = 0; i < 20 * kFps; ++i) {
        Frames(1);
        fastest = std::max(fastest, model->speed);
    }
    // The direction comes from Forward, as the speed is only compared with an upper bound. The
    // limit is 55, with 5 more allowed for running past it.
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
        // The peak over half a second is kept, so a frame with less brake torque does not fail the
        // test.
        front = std::max(front, model->FrontLeftWheelCollider->brakeTorque);
        rear = std::max(rear, model->RearLeftWheelCollider->brakeTorque);
        pull = std::max(pull, model->RearLeftWheelCollider->motorTorque);
    }
    EXPECT_NEAR(front, model->brake, 20.0f);
    EXPECT_NEAR(rear, model->brake, 20.0f);
    // One percent of the engine torque is tolerated: with 2500 that is 25, next to nothing beside
    // the brake torque.
    EXPECT_LT(pull, 0.01f * model->engineTorque);
}

struct BrakeCase {
    const char* name;
    float friction;
};
// GoogleTest finds this overload by the argument's type and prints the case name when a test
// fails. Without it the struct would be shown as raw bytes. The same holds for the other case
// types below.
void PrintTo(const BrakeCase& c, std::ostream* os) {
    *os << c.name;
}

class AntiLock : public CarRig, public ::testing::WithParamInterface<BrakeCase> {};

// Two cars side by side on the same surface, one with anti-lock and one without, braked together from
// speed 60.
TEST_P(AntiLock, StopsShorterThanLockedWheels) {
    Ground(GetParam().friction);
    Build([](VCXCarControllerV2& m) { m.ABS = false; });
    // The next Build points model at the second car, so the first has to be remembered here. It is
    // also moved aside first, or both cars would stand in the same place.
    VCXCarControllerV2* locked = model;
    locked->transform()->SetPosition({-10, 0.9f, 0});
    Build([](VCXCarControllerV2& m) { m.ABS = true; });
    Frames(1);
    model->StartEngine1();
    locked->StartEngine1();
    Seconds(2.5f);
    DriveTo(60.0f, 40.0f);
    ASSERT_GE(model->speed, 60.0f);
    // Both cars obey the same held keys, but they need not reach exactly the same speed. The
    // stopping distances can be compared only if the second car is also close to 60.
    ASSERT_GT(locked->speed, 55.0f);
    Hold(KeyCode::S, true);
    const Vector3 startAbs = model->transform()->position(), startLocked = locked->transform()->position();
    // -1 means not stopped yet. Each distance is taken once, in the first frame below speed 1, and
    // the loop ends when both are known or after 40 s.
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
    // Anti-lock has to save more than 5 percent: if the locked car needs 100 units, the other must
    // stop within 95.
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
    // The wheel gets the full lock only after the steering input has built up, which is why half a
    // second passes first.
    EXPECT_NEAR(model->FrontLeftWheelCollider->steerAngle, model->steerAngle, 0.5f);
    Hold(KeyCode::D, false);
    Hold(KeyCode::W, true);
    bool sawMiddle = false;
    for (int i = 0; i < 30 * kFps && model->speed < 90.0f; ++i) {
        Frames(1);
        const float expected = 40.0f + (6.0f - 40.0f) * std::min(1.0f, model->speed / 80.0f);
        // The lock changes by 34 / 80 = 0.425 degrees per unit of speed. The tolerance of about
        // 1.28 degrees allows for an angle worked out from a speed up to 3 units away from the one
        // read here.
        ASSERT_NEAR(model->steerAngle, expected, 0.01f + 34.0f / 80.0f * 3.0f) << "at speed " << model->speed;
        // Shows that the ramp was really sampled around its middle, where the lock is about 23
        // degrees, and not only at its two ends.
        if (model->speed > 30.0f && model->speed < 50.0f) sawMiddle = true;
    }
    EXPECT_TRUE(sawMiddle);
    // The loop runs to speed 90, beyond the 80 where the ramp ends, so the lock must stay at 6 and
    // not shrink further.
    EXPECT_NEAR(model->steerAngle, 6.0f, 0.01f);
}

// ---- a parked car switches its model off; a driven or driverless one keeps it ----

struct ParkCase {
    const char* name;
    // Only the first row switches off: a door is present and nobody got in. With no door there is
    // no flag to ask, so that car stays on.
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
        // Both tables are too short, yet one warning must cover the two of them.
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
    // Gear 2 and above lie beyond both shortened tables, so getting there shows that the filled-in
    // entries can be driven with, not just counted.
    EXPECT_GT(model->currentGear, 1);
}

TEST_F(CarModel, TheLoopingSourcesAreFlatAndSoundOffSilencesThem) {
    BuildRunning();
    std::vector<AudioSource*> loops{model->engineSoundOn.get(), model->engineSoundOff.get(),
                                    model->skidSound.get(), model->windSound.get(), model->brakeSound.get()};
    for (AudioSource* s : loops) {
        ASSERT_NE(s, nullptr);
        // A blend of 0 plays the sound without any effect of distance or direction.
        EXPECT_EQ(s->spatialBlend, 0.0f);
        EXPECT_TRUE(s->loop);
        EXPECT_EQ(s->transform()->parent(), car->transform());
    }
    EXPECT_GT(model->engineSoundOn->pitch, 0.5f);
    model->soundoff();
    // Silence is reached through the pitch, so the volume says nothing about whether soundoff has
    // run.
    for (AudioSource* s : loops) EXPECT_EQ(s->pitch, 0.0f);
}

// The idle loop's volume target is clamp(1 - pedal, 1, 0.5), a range given upside down on purpose: the
// bound tested first wins, so any gas gives full volume and none gives half.
TEST_F(CarModel, TheIdleLoopIsLoudUnderGasAndHalfAtRest) {
    BuildRunning();
    Seconds(0.5f);
    // With no gas the value is 1 - 0 = 1. It is not below the first bound, 1, but it is above the
    // second, 0.5, so 0.5 results. Full gas gives 0, which is below the first bound, so 1 results.
    EXPECT_NEAR(model->engineSoundOff->volume, 0.5f, 0.01f);
    Hold(KeyCode::W, true);
    Seconds(0.5f);
    EXPECT_NEAR(model->engineSoundOff->volume, 1.0f, 0.01f);
}

// ---- the on-screen steering wheel ----

class WheelOnScreen : public CarRig {
  protected:
    void BuildWithWheel() {
        // The size is fixed before the car is built, so the wheel's place on the screen is the
        // same in each run.
        Screen::SetSize(1280, 720);
        // Created ahead of the car, as the touches have to be fed before the model reads them in
        // the same frame.
        feeder = GameObject::Create("Touches")->AddComponent<TouchFeeder>();
        BuildRunning([](VCXCarControllerV2& m) {
            m.mobileController = true;
            m.autoFindButtons = false;
            m.steeringWheelControl = true;
        });
        // Can be read only after the build, when the model has placed the wheel. Touch adds its
        // offsets to this point, so it must not be called earlier.
        centre = model->steeringWheelWheelCenter;
    }
    void Touch(TouchPhase phase, const Vector2& offset) { feeder->steps.push_back({phase, centre + offset}); }

    TouchFeeder* feeder = nullptr;
    Vector2 centre;
};

TEST_F(WheelOnScreen, AQuarterTurnClockwiseSteersHalfRightAndTheReleasedWheelRunsBack) {
    BuildWithWheel();
    Touch(TouchPhase::Began, {0, 150});
    Touch(TouchPhase::Moved, {150, 0});
    Frames(2);
    EXPECT_TRUE(model->steeringWheelIsTouching);
    // From straight above the centre to its right is a quarter turn clockwise, which counts as
    // negative. Against the maximum of 180 degrees it gives a steering input of 0.5.
    EXPECT_NEAR(model->steeringWheelsteerAngle, -90.0f, 0.1f);
    EXPECT_NEAR(model->steerInput, 0.5f, 1e-3f);
    Touch(TouchPhase::Ended, {150, 0});
    Frames(1);
    EXPECT_FALSE(model->steeringWheelIsTouching);
    Seconds(0.25f);  // 200 degrees a second back toward straight
    // A quarter second takes back 50 of the 90 degrees. One frame is worth 4 degrees, so the
    // tolerance covers a frame more or less.
    EXPECT_NEAR(model->steeringWheelsteerAngle, -40.0f, 4.1f);
    Seconds(0.3f);
    // The 40 degrees left need 0.2 s and 0.3 s were given. The exact 0 shows that the wheel stops
    // at straight and does not swing past it.
    EXPECT_EQ(model->steeringWheelsteerAngle, 0.0f);
    EXPECT_EQ(model->steerInput, 0.0f);
}

TEST_F(WheelOnScreen, AFingerNearTheCentreDoesNotTurnIt) {
    BuildWithWheel();
    Touch(TouchPhase::Began, {0, 150});
    Touch(TouchPhase::Moved, {12, -10});  // 15.6 px from the centre
    Frames(2);
    EXPECT_TRUE(model->steeringWheelIsTouching);
    // The finger is still held, but so near the centre its direction is ignored. Taken at face
    // value, this move would be a turn of about 130 degrees.
    EXPECT_EQ(model->steeringWheelsteerAngle, 0.0f);
}

TEST_F(WheelOnScreen, TiltSteeringSwitchesTheWheelOffAtTheNextInterfacePass) {
    BuildWithWheel();
    model->useAccelerometerForSteer = true;
    Input::SetScriptedAcceleration({0.25f, 0, 0});
    Frames(1);
    EXPECT_FALSE(model->steeringWheelControl);
    Frames(1);  // the frame of the switch still read the wheel after the tilt
    EXPECT_NEAR(model->steerInput, 0.5f, 1e-4f);  // tilt x 0.25 times the tilt factor 2
}

TEST_F(WheelOnScreen, ATouchOutsideTheWheelIsIgnored) {
    BuildWithWheel();
    // An absolute screen position, unlike Touch, which works from the wheel's centre.
    feeder->steps.push_back({TouchPhase::Began, {1000, 400}});
    Frames(1);
    EXPECT_FALSE(model->steeringWheelIsTouching);
}

// ---- lights ----

struct HeadlightCase {
    const char* name;
    // The night flag decides as long as presslight is false; once it is true, lightscar decides.
    // In the day row lightscar starts true and must still end up false.
    bool night, presslight, lightscar;
    bool on;
};
void PrintTo(const HeadlightCase& c, std::ostream* os) {
    *os << c.name;
}

class Headlights : public CarRig, public ::testing::WithParamInterface<HeadlightCase> {};

TEST_P(Headlights, FollowTheNightUntilTheButtonIsUsed) {
    const HeadlightCase& c = GetParam();
    GameObject* playerObj = GameObject::Create("Player");
    auto* fps = playerObj->AddComponent<FPSPlayer>();
    // Keeps the player's own frame step from running, so the flags stay as the test sets them.
    fps->SetEnabled(false);
    GameObject* lamp = GameObject::Create("Headlight");
    auto* light = lamp->AddComponent<Light>();
    GameObject* cone = GameObject::Create("Cone");
    // The light cone is a child object of the lamp, so the model has to switch it along with the
    // Light component.
    cone->transform()->SetParent(lamp->transform(), false);
    Build([&](VCXCarControllerV2& m) {
        m.playerObj = playerObj;
        m.headLights.push_back(light);
    });
    fps->night = c.night;
    fps->presslight = c.presslight;
    fps->lightscar = c.lightscar;
    Frames(2);
    EXPECT_EQ(light->enabled(), c.on);
    EXPECT_EQ(cone->activeSelf(), c.on);
    // Both an input and an output: the model writes the resulting state back to the player.
    EXPECT_EQ(fps->lightscar, c.on);
    EXPECT_EQ(model->lightnightcaron, c.presslight);
}

INSTANTIATE_TEST_SUITE_P(CarModel, Headlights,
                         ::testing::Values(HeadlightCase{"NightComesOnByItself", true, false, false, true},
                                           HeadlightCase{"DayStaysOff", false, false, true, false},
                                           HeadlightCase{"NightButtonOff", true, true, false, false},
                                           HeadlightCase{"DayButtonOn", false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarModel, BrakeLightsAreRedWhenBrakingGreyWhenReversingAndOffOtherwise) {
    GameObject* lamp = GameObject::Create("BrakeLight");
    auto* light = lamp->AddComponent<Light>();
    BuildRunning([&](VCXCarControllerV2& m) { m.brakeLights.push_back(light); });
    EXPECT_FALSE(light->enabled());
    DriveTo(40.0f);
    Hold(KeyCode::S, true);
    Seconds(0.3f);
    EXPECT_TRUE(light->enabled());
    EXPECT_EQ(light->intensity, 50.0f);
    EXPECT_EQ(light->color, Color(1, 0, 0));
    // The car first has to slow down before the held brake turns into reverse, so the number of
    // frames is not known beforehand.
    for (int i = 0; i < 10 * kFps && !model->reversing; ++i) Frames(1);
    ASSERT_TRUE(model->reversing);
    // One more frame, so that the lights have been updated with reversing already set.
    Frames(1);
    EXPECT_TRUE(light->enabled());
    EXPECT_EQ(light->intensity, 1.0f);
    EXPECT_EQ(light->color, Color(0.5f, 0.5f, 0.5f));
    Hold(KeyCode::S, false);
    // Lets the released pedal ease back, since the lights depend on the pedal value and not on the
    // key.
    Seconds(1.0f);
    EXPECT_FALSE(light->enabled());
}

// ---- flip recovery ----

struct FlipCase {
    const char* name;
    Vector3 euler;
    float height;  // resting on the ground at that tilt, so no fall takes it past the low speed
    bool recovers;
};
void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << c.name;
}

class FlipRecovery : public CarRig, public ::testing::WithParamInterface<FlipCase> {};

// The car is held at its tilt (its rotation frozen) so the angle the rule reads stays put.
TEST_P(FlipRecovery, AfterThreeSecondsTippedAtLowSpeed) {
    const FlipCase& c = GetParam();
    Build();
    car->transform()->SetEulerAngles(c.euler);
    car->transform()->SetPosition({0, c.height, 0});
    body->constraints = RigidbodyConstraints::FreezeRotation;
    Seconds(2.9f);
    // At 2.9 s no car may have been righted yet, not even one that will be.
    EXPECT_GT(Quaternion::Angle(car->transform()->rotation(), Quaternion::identity), 1.0f);
    const float y = car->transform()->position().y;
    Seconds(0.2f);
    EXPECT_EQ(Quaternion::Angle(car->transform()->rotation(), Quaternion::identity) < 0.01f, c.recovers);
    if (c.recovers) {
        // The recovery also lifts the car, by more than 9 units, which gives it room to come down
        // on its wheels.
        EXPECT_GT(car->transform()->position().y, y + 9.0f);
        EXPECT_EQ(model->resetTime, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(CarModel, FlipRecovery,
                         ::testing::Values(FlipCase{"OnItsRoof", {0, 0, 180}, 0.31f, true},
                                           FlipCase{"OnItsSide", {0, 30, 90}, 0.91f, true},
                                           FlipCase{"OnItsNose", {80, 0, 0}, 2.1f, true},
                                           FlipCase{"LeaningFifty", {0, 0, 50}, 1.0f, false},
                                           FlipCase{"LeaningBackFifty", {0, 0, 310}, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The time on the side adds up over separate tilts and is cleared only by a recovery.
TEST_F(CarModel, TimeTippedAddsUpAcrossSeparateTilts) {
    Build();
    body->constraints = RigidbodyConstraints::FreezeRotation;
    car->transform()->SetEulerAngles({0, 0, 90});
    Seconds(2.0f);
    car->transform()->SetEulerAngles({0, 0, 0});
    Seconds(2.0f);
    // Two upright seconds neither add to the timer nor clear it.
    EXPECT_NEAR(model->resetTime, 2.0f, 0.05f);
    car->transform()->SetEulerAngles({0, 0, 90});
    // 2.0 + 1.1 = 3.1 s, past the limit of three, though neither tilt is long enough by itself.
    Seconds(1.1f);
    EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), Quaternion::identity), 0.01f);
}

// ---- paid repair ----

struct RepairCase {
    const char* name;
    // The price is 1000. Exactly 1000 is accepted and leaves 0, while 999 is refused and neither
    // money nor health changes.
    int money;
    SystemLanguage language;
    int moneyAfter;
    float hitPointsAfter;
    const char* text;
};
void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.name;
}

class PaidRepair : public CarRig, public ::testing::WithParamInterface<RepairCase> {
  protected:
    void BuildDriven() {
        GameObject* playerObj = GameObject::Create("Player");
        fps = playerObj->AddComponent<FPSPlayer>();
        fps->SetEnabled(false);
        GameObject* campaign = GameObject::Create("Missions");
        // The campaign object stays inactive, as the test needs only its money field.
        campaign->SetActive(false);
        missions = campaign->AddComponent<Missions>();
        // The model reaches the money through this reference; clearing it makes a repair
        // impossible.
        fps->missionobj = campaign;
        fps->repairmoney = GameObject::Create("RepairMoney");
        // Hidden at first, so a visible message later must have been switched on by the model.
        fps->repairmoney->SetActive(false);
        fps->repairmoneytext = fps->repairmoney->AddComponent<Text>();
        Build([&](VCXCarControllerV2& m) {
            m.playerObj = playerObj;
            health = m.gameObject()->AddComponent<ExplosiveObject>();
            health->SetEnabled(false);
            health->initialhitpoints = 100.0f;
            health->hitPoints = 40.0f;
        });
        Frames(2);
    }
    void PressFirstAid() {
        fps->usemedkitbool = true;
        // The flag is up for exactly one frame, which makes one press.
        Frames(1);
        fps->usemedkitbool = false;
    }
    void TearDown() override {
        // The language is global to the process, so without this reset a German or Russian case
        // would change the texts of later tests.
        Application::SetSystemLanguage(SystemLanguage::English);
        CarRig::TearDown();
    }

    FPSPlayer* fps = nullptr;
    Missions* missions = nullptr;
    ExplosiveObject* health = nullptr;
};

TEST_P(PaidRepair, PaysAThousandOrRefusesWithAMessage) {
    const RepairCase& c = GetParam();
    Application::SetSystemLanguage(c.language);
    BuildDriven();
    missions->money = c.money;
    PressFirstAid();
    EXPECT_EQ(missions->money, c.moneyAfter);
    EXPECT_EQ(health->hitPoints, c.hitPointsAfter);
    EXPECT_TRUE(fps->repairmoney->activeSelf());
    EXPECT_EQ(fps->repairmoneytext->text, c.text);
    // The message lasts one second: still there at 0.9 s, gone at 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(fps->repairmoney->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(fps->repairmoney->activeSelf());
    EXPECT_EQ(model->repairicon, 0);
}

INSTANTIATE_TEST_SUITE_P(CarModel, PaidRepair,
                         ::testing::Values(RepairCase{"ExactlyEnough", 1000, SystemLanguage::English, 0,
                                                      100.0f, "<color=orange>money\n-1.000</color>"},
                                           RepairCase{"OneShort", 999, SystemLanguage::English, 999, 40.0f,
                                                      "<color=red>need\n1.000</color>"},
                                           RepairCase{"German", 5000, SystemLanguage::German, 4000, 100.0f,
                                                      "<color=orange>Geld\n-1.000</color>"},
                                           RepairCase{"RussianShort", 10, SystemLanguage::Russian, 10, 40.0f,
                                                      "<color=red>не хватает\n1.000</color>"},
                                           RepairCase{"JapaneseFallsBackToEnglish", 1000,
                                                      SystemLanguage::Japanese, 0, 100.0f,
                                                      "<color=orange>money\n-1.000</color>"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the fixture's scene with plain TEST_F, which sets no parameter, so these tests must not
// call GetParam.
class Repairs : public PaidRepair {};

TEST_F(Repairs, HoldingTheButtonWithoutMoneyClicksOncePerMessage) {
    BuildDriven();
    missions->money = 999;
    for (int i = 0; i < 40; ++i) PressFirstAid();  // 0.8 s of presses
    // Forty refused presses leave the counter at 1, so only the first of them opened a message.
    EXPECT_EQ(model->repairicon, 1);
    EXPECT_TRUE(model->playsound);
    Seconds(0.3f);
    // 1.1 s after the first press but only 0.3 s after the last one: a refused press does not
    // restart the timer.
    EXPECT_FALSE(model->playsound);
}

TEST_F(Repairs, NothingHappensAtFullHealthOrWithoutACampaign) {
    BuildDriven();
    missions->money = 5000;
    health->hitPoints = 100.0f;
    PressFirstAid();
    EXPECT_EQ(missions->money, 5000);
    EXPECT_FALSE(fps->repairmoney->activeSelf());
    health->hitPoints = 10.0f;
    // Health is low and the money is there, so the lack of a campaign object alone has to stop the
    // repair.
    fps->missionobj = nullptr;
    PressFirstAid();
    EXPECT_EQ(health->hitPoints, 10.0f);
}

TEST_F(Repairs, TwoQuickRepairsKeepTheMessageUntilASecondAfterTheLast) {
    BuildDriven();
    missions->money = 5000;
    PressFirstAid();
    Seconds(0.5f);
    // Damaged again, because a press at full health would be ignored and no second payment made.
    health->hitPoints = 20.0f;
    PressFirstAid();
    EXPECT_EQ(missions->money, 3000);
    // Now 1.2 s after the first repair and 0.7 s after the second. The first one's timer has run
    // out but must not hide the newer message, which goes at about 1.5 s.
    Seconds(0.7f);
    EXPECT_TRUE(fps->repairmoney->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(fps->repairmoney->activeSelf());
}

}  // namespace
