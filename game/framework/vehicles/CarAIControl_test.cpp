/*
 * Runs whole cars in a simulated engine and checks what their drivers do: arriving, steering,
 * backing off a wall, following, avoiding and lapping a ring. The Driver fixture builds the ground
 * and the cars; a test then sets fields, gives the car a target through SetTarget and steps the
 * engine before reading the car's inputs or position. Difficulty is a static that outlives a test,
 * so the fixture puts it back afterwards. The last test needs no fixture, because it loads a
 * complete scene.
 */
#include "game/framework/vehicles/CarAIControl.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LogCapture.h"
#include "game/framework/vehicles/CarManager.h"
#include "game/framework/vehicles/CarStats.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/GameConfiguration.h"
#include "game/framework/vehicles/InvissibleObjectForAI.h"
#include "game/framework/vehicles/SpecificAIWall.h"
#include "game/framework/vehicles/WayPoint.h"

namespace {

// Must match the difficulty the other tests expect to start from, since TearDown writes it back.
constexpr int kDefaultDifficulty = 2;

class Driver : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat, among them the noise seed each driver takes
        // at creation.
        Random::InitState(7);
        cartest::BuildGround();
    }
    // Without this, a test that picks another difficulty would change the torque, speed and
    // caution of cars in later tests of the same process.
    void TearDown() override { GameConfiguration::SELECTED_DIFFICULTY_INDEX = kDefaultDifficulty; }

    // The car starts without a target, so it stands on the handbrake until the test calls
    // SetTarget.
    CarController* DrivenCar(const Vector3& position = {0, 0.9f, 0}, float heading = 0.0f) {
        cartest::CarOptions options;
        options.position = position;
        options.heading = heading;
        options.withDriver = true;
        CarController* car = cartest::BuildCar(options);
        car->TopSpeed = 30.0f;
        return car;
    }
    static Transform* Marker(const std::string& name, const Vector3& position) {
        GameObject* marker = GameObject::Create(name);
        marker->transform()->SetPosition(position);
        return marker->transform();
    }

    // Fifty steps make one simulated second, so step counts read as time: 750 steps are 15 s. As a
    // member it exists before SetUp runs, so the ground is created inside it.
    Engine engine{EngineOptions{true, 50.0f}};
};

// SetTarget is never called here, so Driving stays false. Wheel 2 is one of the rear wheels, and
// the bound of 1e30 asks for a brake torque that is practically unlimited.
TEST_F(Driver, WithoutATargetItHoldsTheCarWithTheHandbrake) {
    CarController* car = DrivenCar();
    engine.Step(5);
    EXPECT_GT(car->WheelColliders[2]->brakeTorque, 1e30f);
    EXPECT_FLOAT_EQ(car->AccelInput, 0.0f);
    EXPECT_FALSE(car->carAIControl->Driving);
}

TEST_F(Driver, SetTargetStartsItAndItDrivesToTheTarget) {
    CarController* car = DrivenCar();
    CarAIControl* driver = car->carAIControl.get();
    driver->StopWhenTargetReached = true;
    driver->ReachTargetThreshold = 4.0f;
    car->SetTarget(Marker("Goal", {0, 0.5f, 60}));
    EXPECT_TRUE(driver->Driving);
    // Driving going false is the arrival signal, so the loop ends on that step; 750 steps cap it
    // at 15 s if the car never gets there.
    for (int i = 0; i < 750 && driver->Driving; ++i) engine.Step(1);
    EXPECT_FALSE(driver->Driving) << "it arrived";
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {0, 0.9f, 60}), 12.0f);
    engine.Step(500);  // the locked rear wheels slide it to a stop
    EXPECT_LT(car->Rigidbody->velocity().magnitude(), 0.5f) << "and the handbrake holds it";
}

struct SteerCase {
    std::string name;
    bool angleFix;
    // The sign of x is the side: positive lies to the right, negative to the left.
    Vector3 target;      // in the car's frame; the car faces +Z
    float expectedSign;  // of the steer angle; 0 for none
};

// Test names and failure messages show the case by its name.
void PrintTo(const SteerCase& c, std::ostream* os) {
    *os << c.name;
}

class Steering : public Driver, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(Steering, TowardsTheTargetsSide) {
    const SteerCase& c = GetParam();
    CarController* car = DrivenCar();
    // Lets the car settle on its wheels first, so the target is placed relative to where it really
    // stands.
    engine.Step(5);
    CarAIControl* driver = car->carAIControl.get();
    driver->specialTargetAngleFix = c.angleFix;
    // With the wander and the advanced behaviour off, nothing but the target's bearing should
    // decide the steering.
    driver->LateralWanderDistance = 0.0f;
    driver->advancedAIEnabled = false;
    // The offset is added without rotating it, which works because the default heading of 0 lines
    // the car's axes up with the world's.
    car->SetTarget(Marker("Goal", car->transform()->position() + c.target));
    engine.Step(1);
    // There is no middle value to check: both angled targets lie about 26.6 degrees off the nose,
    // and that is already expected to give full lock.
    if (c.expectedSign == 0.0f)
        EXPECT_NEAR(car->CurrentSteerAngle(), 0.0f, 1e-4f);
    else
        EXPECT_FLOAT_EQ(car->CurrentSteerAngle(), c.expectedSign * car->MaximumSteerAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Steering,
    ::testing::Values(SteerCase{"StraightBehindWithTheFixGoesStraight", true, {0, 0, -20}, 0.0f},
                      SteerCase{"StraightBehindWithoutTheFixTurns", false, {0, 0, -20}, 1.0f},
                      SteerCase{"RightAhead", true, {10, 0, 20}, 1.0f},
                      SteerCase{"LeftAhead", true, {-10, 0, 20}, -1.0f},
                      SteerCase{"StraightAhead", true, {0, 0, 30}, 0.0f}),
    [](const ::testing::TestParamInfo<SteerCase>& info) { return info.param.name; });

// ---- the stuck check ----

TEST_F(Driver, StuckForTwoSecondsItReversesForTwoAndThenDrivesOn) {
    GameObject* wall = GameObject::Create("Wall");
    // The box is 0.4 thick, so its near face stands at z = 3.0 and the car, starting at z = 0,
    // meets it almost at once.
    wall->transform()->SetPosition({0, 1, 3.2f});
    wall->AddComponent<BoxCollider>()->size = {10, 2, 0.4f};
    CarController* car = DrivenCar();
    CarAIControl* driver = car->carAIControl.get();
    car->SetTarget(Marker("Goal", {0, 0.5f, 100}));

    // -1 means not noticed yet. The loop stores the first frame with a running reverse counter and
    // then stops, or gives up after 400 frames, which is 8 s.
    int stuckFrame = -1;
    for (int frame = 0; frame < 400 && stuckFrame < 0; ++frame) {
        engine.Step(1);
        if (driver->counterToGoBackBecauseWeWasFreezed > 0.0f) stuckFrame = frame;
    }
    // The checks below need a real frame number and a running counter, so the test stops here if
    // there is none.
    ASSERT_GE(stuckFrame, 0) << "never noticed it was stuck";
    // Standing still for more than 2 s after touching the wall.
    EXPECT_GT(stuckFrame, 100);
    // Together with the lower bound this allows 2 to 4 s: the two seconds of standing still plus
    // the time to reach the wall and come to rest.
    EXPECT_LT(stuckFrame, 200);

    int reverseFrames = 0;
    float lowestSpeed = 0.0f;
    // The cap of 300 frames keeps a counter that never runs out from hanging the test.
    while (driver->counterToGoBackBecauseWeWasFreezed > 0.0f && reverseFrames < 300) {
        engine.Step(1);
        ++reverseFrames;
        // Forward speed is negative in reverse, so the minimum is the fastest backward speed
        // reached.
        lowestSpeed = std::fmin(lowestSpeed, cartest::ForwardSpeed(car));
    }
    // Two seconds at 50 steps each are 100 frames; the tolerance of 2 absorbs the frames at either
    // end.
    EXPECT_NEAR(reverseFrames, 100, 2) << "two seconds of reversing";
    EXPECT_LT(lowestSpeed, -1.0f);
    EXPECT_LT(car->transform()->position().z, -0.5f) << "it backed away from the wall";
    engine.Step(10);
    EXPECT_GT(car->AccelInput, 0.0f) << "then it drives on";
}

// ---- the difficulty table ----

struct DifficultyCase {
    std::string name;
    int index;
    float torqueMultiplier;  // of BaseMaxTorque
    float speedMultiplier;   // before the speed limiter
    // True when the difficulty zeroes both CautiousMaxDistance and CautiousSpeedFactor.
    bool fearless;
};

// Test names and failure messages show the case by its name.
void PrintTo(const DifficultyCase& c, std::ostream* os) {
    *os << c.name;
}

class Difficulty : public Driver, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(Difficulty, SetsTheCarsTorqueAndSpeedMultiplier) {
    const DifficultyCase& c = GetParam();
    // Set before the car is built, so the driver never runs a step under another difficulty.
    GameConfiguration::SELECTED_DIFFICULTY_INDEX = c.index;
    CarController* car = DrivenCar();
    CarAIControl* driver = car->carAIControl.get();
    driver->advancedAIEnabled = false;  // keep the limiter where the test puts it
    // A limiter other than 1 makes the division visible: at index 2 the expected multiplier is
    // 1.25 / 2 = 0.625.
    car->speedLimiter = 2.0f;
    // These two starting values match no row of the table, so finding them unchanged proves that
    // an index outside 0 to 5 writes neither.
    car->FullTorqueOverAllWheels = 1234.0f;
    car->SpecialSpeedMultiplier = 0.7f;
    engine.Step(1);
    if (c.index < 0 || c.index > 5) {
        EXPECT_FLOAT_EQ(car->FullTorqueOverAllWheels, 1234.0f);
        EXPECT_FLOAT_EQ(car->SpecialSpeedMultiplier, 0.7f);
    } else {
        EXPECT_FLOAT_EQ(car->FullTorqueOverAllWheels, c.torqueMultiplier * car->BaseMaxTorque);
        EXPECT_FLOAT_EQ(car->SpecialSpeedMultiplier, c.speedMultiplier / 2.0f);
    }
    // Index 0 and the index outside the table must keep at least one of the two caution values
    // above zero; indexes 1 to 5 must clear both.
    EXPECT_EQ(driver->CautiousMaxDistance == 0.0f && driver->CautiousSpeedFactor == 0.0f, c.fearless);
}

// The torque factor climbs by 2 per index from 1 at index 1 to 9 at index 5, while the speed
// factor stays at 1.25. The zeros in the last row are never compared, because index 6 takes the
// branch that expects untouched values.
INSTANTIATE_TEST_SUITE_P(
    Table, Difficulty,
    ::testing::Values(DifficultyCase{"Easy", 0, 1, 1, false}, DifficultyCase{"Normal", 1, 1, 1.25f, true},
                      DifficultyCase{"DefaultHard", 2, 3, 1.25f, true},
                      DifficultyCase{"Three", 3, 5, 1.25f, true}, DifficultyCase{"Four", 4, 7, 1.25f, true},
                      DifficultyCase{"Five", 5, 9, 1.25f, true},
                      DifficultyCase{"OutOfTable", 6, 0, 0, false}),
    [](const ::testing::TestParamInfo<DifficultyCase>& info) { return info.param.name; });

// Checks the speed that results, not just the multiplier: with TopSpeed at 30 the car may do 37.5.
TEST_F(Driver, AtTheDefaultDifficultyTheCarHasThreeTimesItsTorqueAndAQuarterMoreTopSpeed) {
    CarController* car = DrivenCar();
    engine.Step(1);
    EXPECT_FLOAT_EQ(car->FullTorqueOverAllWheels, 3.0f * car->BaseMaxTorque);
    EXPECT_FLOAT_EQ(car->MaxSpeed(), 1.25f * car->TopSpeed);
}

// ---- cars ahead ----

TEST_F(Driver, ItSlowsDownBehindAnotherDrivenCar) {
    CarController* front = DrivenCar({0, 0.9f, 12});
    front->speedLimiter = 1.5f;
    // Keeps the front car's limiter at 1.5, so the follower's value can be computed exactly.
    front->carAIControl->advancedAIEnabled = false;
    CarController* rear = DrivenCar({0, 0.9f, 0});
    rear->SetTarget(Marker("Goal", {0, 0.5f, 200}));
    engine.Step(1);
    EXPECT_TRUE(rear->carAIControl->aminorate);
    // Gives 0.8 * 1.5 + 1 = 2.2. A larger limiter means a slower car: the follower's multiplier
    // becomes 1.25 / 2.2, about 0.57, against 1.25 / 1.5, about 0.83, for the car in front.
    EXPECT_NEAR(rear->speedLimiter, 0.8f * 1.5f + 1.0f, 1e-4f);
    EXPECT_NEAR(rear->SpecialSpeedMultiplier, 1.25f / rear->speedLimiter, 1e-4f);
}

TEST_F(Driver, WithTheRoadClearTheSpeedLimiterRelaxesBackToOne) {
    CarController* car = DrivenCar();
    car->SetTarget(Marker("Goal", {0, 0.5f, 200}));
    car->speedLimiter = 3.0f;
    engine.Step(50);  // one second
    // The limiter falls by about 1 per second, 0.02 a step, so the tolerance covers a step or two
    // of difference.
    EXPECT_NEAR(car->speedLimiter, 2.0f, 0.05f);
    engine.Step(100);
    // Two more seconds at that rate would take it from 2 to 0, so an exact 1 shows that the fall
    // stops at a floor.
    EXPECT_FLOAT_EQ(car->speedLimiter, 1.0f);
}

TEST_F(Driver, HandlingAnObstacleShiftsTheTargetAwayFromItsSide) {
    CarController* car = DrivenCar();
    CarAIControl* driver = car->carAIControl.get();
    // One step gives the driver its start-up calls before its methods are used directly.
    engine.Step(1);
    Transform* onTheRight = Marker("Rock", {3, 0.5f, 10});
    driver->AvoidObstacle(onTheRight);
    EXPECT_LT(driver->AvoidPathOffset, 0.0f) << "passes it on the left";
    EXPECT_FLOAT_EQ(driver->AvoidOtherCarSlowdown, 0.5f);
    // No step runs between the call and this line, so both read the same clock and the window is
    // one second long.
    EXPECT_NEAR(driver->AvoidOtherCarTime, Time::time() + 1.0f, 1e-4f);
    driver->HitObstacle(onTheRight, "Right");
    EXPECT_GT(driver->AvoidPathOffset, 0.0f) << "steers into it";
    // An obstacle behind is no reason to brake: the slowdown factor goes from 0.5 back to 1, which
    // is full speed.
    Transform* behind = Marker("Wreck", {0, 0.5f, -10});
    driver->AvoidObstacle(behind);
    EXPECT_FLOAT_EQ(driver->AvoidOtherCarSlowdown, 1.0f);
}

// ---- probing the road ----

struct ObstacleCase {
    std::string name;
    bool invisibleToTheDriver;
    bool wayPoint;
    bool avoided;
};

// Test names and failure messages show the case by its name.
void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenRoadObstacle : public Driver, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(OpenRoadObstacle, AnObstacleAheadIsAvoidedUnlessItIsMarkedForTheDriver) {
    const ObstacleCase& c = GetParam();
    GameObject* rock = GameObject::Create("Rock");
    // With a size of 2 the box spans x from 1 to 3 and z from 14 to 16, to the right of the car's
    // centre line, so passing it means going left.
    rock->transform()->SetPosition({2, 1, 15});
    rock->AddComponent<BoxCollider>()->size = {2, 2, 2};
    if (c.invisibleToTheDriver) rock->AddComponent<InvissibleObjectForAI>();
    if (c.wayPoint) rock->AddComponent<WayPoint>();
    CarController* car = DrivenCar();
    CarAIControl* driver = car->carAIControl.get();
    // Selects the open-road probing; the default of true would use the circuit probes.
    driver->closedCircuitsAI = false;
    engine.Step(1);
    car->SetTarget(Marker("Goal", {0, 0.5f, 200}));
    engine.Step(1);
    // Checked for the marked obstacles too: it shows that the probe did hit them, so the missing
    // avoidance below comes from the mark and not from a miss.
    EXPECT_GT(driver->timeBetweenFrontalDecisions, 0.1f) << "the probe saw it";
    if (c.avoided) {
        EXPECT_GT(driver->AvoidOtherCarTime, Time::time());
        EXPECT_LT(driver->AvoidPathOffset, 0.0f) << "passes it on the left";
    } else {
        EXPECT_FLOAT_EQ(driver->AvoidOtherCarTime, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, OpenRoadObstacle,
                         ::testing::Values(ObstacleCase{"PlainRock", false, false, true},
                                           ObstacleCase{"InvisibleToTheDriver", true, false, false},
                                           ObstacleCase{"AWayPoint", false, true, false}),
                         [](const ::testing::TestParamInfo<ObstacleCase>& info) { return info.param.name; });

// The counterpart of the open-road case: closedCircuitsAI keeps its default of true, and a wall
// marked with SpecificAIWall moves the offset while AvoidOtherCarTime stays 0.
TEST_F(Driver, OnACircuitAWallBesideShiftsTheAvoidOffsetButOpensNoAvoidWindow) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({3.5f, 1, 0});
    // The near face is at x = 3.25 and the wall runs from z = -15 to 15, so it lies beside the
    // car, not ahead of it.
    wall->AddComponent<BoxCollider>()->size = {0.5f, 2, 30};
    wall->AddComponent<SpecificAIWall>();
    CarController* car = DrivenCar();
    CarAIControl* driver = car->carAIControl.get();
    engine.Step(1);
    car->SetTarget(Marker("Goal", {0, 0.5f, 200}));
    engine.Step(1);
    EXPECT_LT(driver->AvoidPathOffset, 0.0f) << "away from the wall on the right";
    EXPECT_FLOAT_EQ(driver->AvoidOtherCarTime, 0.0f);
}

// ---- a lap ----

TEST_F(Driver, ItFollowsARingOfWaypointsLapAfterLap) {
    // Index 0 leaves torque and top speed at their plain values and keeps the caution.
    GameConfiguration::SELECTED_DIFFICULTY_INDEX = 0;
    constexpr int kWayPoints = 8;
    constexpr float kRadius = 40.0f;
    for (int i = 0; i < kWayPoints; ++i) {
        // Way points sit 45 degrees apart. Sine goes to x and cosine to z, so point 0 is at (0,
        // 40) and point 2 at (40, 0), and the car must set off towards +X, which is heading 90.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kWayPoints;
        cartest::BuildWayPoint(i, {kRadius * std::sin(a), 0.5f, kRadius * std::cos(a)});
    }
    // Added after the way points, so they already exist when the manager first runs.
    GameObject::Create("CarManager")->AddComponent<CarManager>();
    // On the ring at its first waypoint, facing along it.
    CarController* car = DrivenCar({-3, 0.9f, kRadius - 6}, 90.0f);
    auto* stats = car->gameObject()->AddComponent<CarStats>();
    engine.Step(1);
    const int ringSize = static_cast<int>(CarManager::Singleton->wayPointList.size());
    // The list holds five entries for each way point placed, 40 in all. Passed points are counted
    // against this longer list, so two laps are 80.
    ASSERT_EQ(ringSize, 5 * kWayPoints);
    // This test never calls SetTarget; the driver must have been given its target by the running
    // components.
    EXPECT_TRUE(car->carAIControl->Driving);

    float farthest = 0.0f;
    for (int frame = 0; frame < 50 * 120; ++frame) {
        engine.Step(1);
        const Vector3 p = car->transform()->position();
        // Distance from the circle itself, whether inside or outside. The start at (-3, 34)
        // already counts about 5.9, well within the limit of 15.
        farthest = std::fmax(farthest, std::fabs(std::sqrt(p.x * p.x + p.z * p.z) - kRadius));
    }
    EXPECT_GE(stats->numWayPointsPassed, 2 * ringSize) << "two laps in two minutes";
    EXPECT_LT(farthest, 15.0f) << "it kept to the ring";
}

}  // namespace

namespace {

// The race scene: the player's car at the start, three drivers lapping the ring around it.
TEST(RaceScene, TheDriversLapTheCircuitWhileThePlayersCarWaitsAtTheStart) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    // Created before the scene loads, so errors and warnings logged while loading are counted as
    // well.
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("vehicletest"));
    // 45 simulated seconds, in which each driver must pass all 40 points at least once.
    engine.Step(50 * 45);
    ASSERT_TRUE(CarManager::Singleton);
    const int ringSize = static_cast<int>(CarManager::Singleton->wayPointList.size());
    EXPECT_EQ(ringSize, 40);
    for (const char* name : {"AICar0", "AICar1", "AICar2"}) {
        GameObject* car = GameObject::Find(name);
        // A missing car ends the test here, before the pointer is used.
        ASSERT_NE(car, nullptr) << name;
        EXPECT_GE(car->GetComponent<CarStats>()->numWayPointsPassed, ringSize) << name << " did a lap";
        EXPECT_FALSE(car->GetComponent<CarController>()->GetDestroyed()) << name;
    }
    GameObject* player = GameObject::Find("PlayerCar");
    ASSERT_NE(player, nullptr);
    EXPECT_LT(player->GetComponent<Rigidbody>()->velocity().magnitude(), 1.0f);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
}

}  // namespace
