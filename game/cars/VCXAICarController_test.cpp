// The computer driver: its wishes from brake zones and steering, the obstacle rays, waypoints and laps,
// getting unstuck, and a whole lap on a course.
#include "game/cars/VCXAICarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/cars/CarRigTesting.h"
#include "game/cars/VCXAIBrakeZone.h"
#include "game/cars/VCXAIWaypointsContainer.h"
#include "game/cars/VCXEnterExitCar.h"

namespace {

class AIDriver : public CarRig {
  protected:
    // The car with a computer driver and `count` waypoints from `points`.
    void BuildDriven(const std::vector<Vector3>& points = {{0, 0, 500}}) {
        GameObject* holder = GameObject::Create("Waypoints");
        waypoints = holder->AddComponent<VCXAIWaypointsContainer>();
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* w = GameObject::Create("Waypoint " + std::to_string(i));
            w->transform()->SetPosition(points[i]);
            w->transform()->SetParent(holder->transform(), true);
            waypoints->waypoints.push_back(w->transform());
        }
        Build();
        ai = car->AddComponent<VCXAICarController>();
    }
    GameObject* Pole(const Vector3& at, float width = 0.02f) {
        GameObject* pole = GameObject::Create("Pole");
        pole->transform()->SetPosition(at);
        pole->AddComponent<BoxCollider>()->size = {width, 3.0f, width};
        return pole;
    }
    void BakeGround(float size) {
        NavMeshBuildInput ground;
        ground.AddGround(Vector3::zero, size, size);
        ASSERT_TRUE(engine.GetModule<NavigationWorld>()->Bake(ground, FastSettings()));
    }

    VCXAIWaypointsContainer* waypoints = nullptr;
    VCXAICarController* ai = nullptr;
};

// ---- the driver's wishes ----

struct WishCase {
    std::string name;
    bool inZone;
    float zoneSpeed;
    float speed;
    float obstacleSteer;  // an obstacle steer big enough to override the waypoint
    float brake, gas;
};

void PrintTo(const WishCase& c, std::ostream* os) {
    *os << c.name;
}

class Wishes : public AIDriver, public ::testing::WithParamInterface<WishCase> {};

TEST_P(Wishes, FollowTheZoneSpeedAndTheSteer) {
    const WishCase& c = GetParam();
    BuildDriven();
    Frames(1);
    ai->inBrakeZone = c.inZone;
    ai->maximumSpeedInBrakeZone = c.zoneSpeed;
    ai->newInputSteer = c.obstacleSteer;
    ai->ignoreWaypointNow = c.obstacleSteer != 0.0f;
    model->speed = c.speed;
    ai->Navigation();
    EXPECT_NEAR(ai->brakeInput, c.brake, 1e-4f);
    if (!std::isnan(c.gas)) {
        EXPECT_NEAR(ai->motorInput, c.gas, 1e-4f);
    }
    EXPECT_TRUE(std::isfinite(ai->brakeInput) && std::isfinite(ai->motorInput));
}

INSTANTIATE_TEST_SUITE_P(
    AIDriver, Wishes,
    ::testing::Values(
        // A zone of 50 entered at 75: half brake, no gas; at 40: no brake and a little gas.
        WishCase{"ZoneEnteredFast", true, 50, 75, 0, 0.5f, 0.0f},
        WishCase{"ZoneAtFortyOfFifty", true, 50, 40, 0, 0.0f, 0.2f},
        WishCase{"ZoneAtTwiceItsSpeed", true, 50, 100, 0, 1.0f, 0.0f},
        // Outside zones, full steer at 30 brakes a quarter; below 25 it does not brake.
        WishCase{"FullSteerAtThirty", false, 0, 30, 1, 0.25f, NAN},
        WishCase{"FullSteerAtTwenty", false, 0, 20, 1, 0.0f, 0.5f},
        WishCase{"StraightAtSixty", false, 0, 60, 0, 0.0f, NAN},
        // A zone that asks for a stop brakes fully with no gas, and never divides by its zero speed.
        WishCase{"StopZoneMoving", true, 0, 30, 0, 1.0f, 0.0f},
        WishCase{"StopZoneStanding", true, 0, 0, 0, 1.0f, 0.0f}),
    [](const ::testing::TestParamInfo<WishCase>& info) { return info.param.name; });

TEST_F(AIDriver, TheSpeedLimitGivesFullGasToNinetyPercentAndNoneAtTheLimit) {
    BuildDriven();
    Frames(1);
    ai->limitSpeed = true;
    ai->maximumSpeed = 100;
    ai->motorInput = 1.0f;
    for (const auto& [speed, gas] : {std::pair{80.0f, 1.0f}, {90.0f, 1.0f}, {95.0f, 0.5f}, {100.0f, 0.0f}}) {
        model->speed = speed;
        ai->ApplyTorques();
        EXPECT_NEAR(model->gasInput, gas, 1e-4f) << "at " << speed;
    }
}

TEST_F(AIDriver, BackingUpUsesTheBrakePedalAsThrottleAndGivesNoGas) {
    BuildDriven();
    Frames(1);
    ai->motorInput = 0.7f;
    ai->brakeInput = 0.1f;
    model->reversing = true;
    ai->ApplyTorques();
    EXPECT_EQ(model->gasInput, 0.0f);
    EXPECT_NEAR(model->brakeInput, 0.7f, 1e-5f);
}

// ---- obstacle rays ----

struct RayCase {
    std::string name;
    std::vector<Vector3> poles;  // relative to the rays' origin, in a car facing +z
    float width;
    int wide, tight, side;
    float steer;
    bool counted, ignoreWaypoint;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

Vector3 OnRay(float degrees, float distance) {
    return Vector3(std::sin(degrees * Mathf::Deg2Rad), 0, std::cos(degrees * Mathf::Deg2Rad)) * distance;
}

class Rays : public AIDriver, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, SteerAwayInProportionToNearness) {
    const RayCase& c = GetParam();
    BuildDriven();
    Frames(1);
    ai->wideRayLength = c.wide;
    ai->tightRayLength = c.tight;
    ai->sideRayLength = c.side;
    const Vector3 origin(0, model->FrontLeftWheelCollider->transform()->position().y, 0);
    for (const Vector3& p : c.poles) Pole(origin + p, c.width);
    Frames(1);
    car->transform()->SetPosition({0, car->transform()->position().y, 0});  // held where the rays were aimed
    ai->FixedRaycasts();
    EXPECT_NEAR(ai->newInputSteer, c.steer, 0.02f);
    EXPECT_EQ(ai->raycasting, c.counted);
    EXPECT_EQ(ai->ignoreWaypointNow, c.ignoreWaypoint);
}

INSTANTIATE_TEST_SUITE_P(
    AIDriver, Rays,
    ::testing::Values(
        // About 10 away on the tight right ray alone: about -0.5, which does not override the waypoint.
        RayCase{"TightRightAtHalfLength", {OnRay(7, 10.05f)}, 0.02f, 0, 20, 0, -0.5f, true, false},
        // Straight ahead on both tight rays: they cancel, yet the rays did see it.
        RayCase{"BothTightCancel", {Vector3(0, 0, 10)}, 3.0f, 0, 20, 0, 0.0f, true, false},
        RayCase{"EverythingOnTheLeft",
                {OnRay(-25, 5), OnRay(-7, 5), OnRay(-90, 1.5f)},
                0.02f,
                20,
                20,
                3,
                0.5f * 0.75f + 0.75f + 0.5f,
                true,
                true},
        RayCase{"NothingInReach", {OnRay(7, 25), OnRay(90, 4)}, 0.02f, 20, 20, 3, 0.0f, false, false}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return info.param.name; });

TEST_F(AIDriver, TheRaysStartWhereTheCarIsEvenUnderAMovedParent) {
    GameObject* yard = GameObject::Create("Yard");
    yard->transform()->SetPosition({60, 0, 0});
    BuildDriven();
    car->transform()->SetParent(yard->transform(), true);
    car->transform()->SetLocalPosition({-20, 0.9f, 0});  // world x 40
    Frames(1);
    ai->wideRayLength = 0;
    ai->sideRayLength = 0;
    const float y = model->FrontLeftWheelCollider->transform()->position().y;
    Pole(Vector3(40, y, 0) + OnRay(7, 10));    // on the right ray of the car where it is
    Pole(Vector3(-20, y, 0) + OnRay(-7, 10));  // on the left ray from its local position
    Frames(1);
    car->transform()->SetLocalPosition({-20, 0.9f, 0});
    ai->FixedRaycasts();
    EXPECT_NEAR(ai->newInputSteer, -0.5f, 0.02f);
}

// Cars grouped under one parent still see each other; only the car's own colliders are left out.
TEST_F(AIDriver, TheRaysSeeObstaclesThatShareTheCarsParent) {
    GameObject* group = GameObject::Create("Traffic");
    BuildDriven();
    car->transform()->SetParent(group->transform(), true);
    Frames(1);
    ai->wideRayLength = 0;
    ai->sideRayLength = 0;
    const float y = model->FrontLeftWheelCollider->transform()->position().y;
    Pole(Vector3(0, y, 0) + OnRay(7, 10.05f))->transform()->SetParent(group->transform(), true);
    Frames(1);
    car->transform()->SetPosition({0, car->transform()->position().y, 0});
    ai->FixedRaycasts();
    EXPECT_TRUE(ai->raycasting);
    EXPECT_NEAR(ai->newInputSteer, -0.5f, 0.02f);
}

// ---- waypoints and laps ----

struct PassCase {
    std::string name;
    float distance;  // from the car to the waypoint being approached
    int startAt;     // of three waypoints
    int next, lap, passed;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class Passing : public AIDriver, public ::testing::WithParamInterface<PassCase> {};

TEST_P(Passing, WithinFortyCountsAsPassed) {
    const PassCase& c = GetParam();
    BuildDriven({{0, 0, c.distance}, {0, 0, c.distance}, {0, 0, c.distance}});
    Frames(1);
    car->transform()->SetPosition({0, car->transform()->position().y, 0});
    ai->currentWaypoint = c.startAt;
    ai->lap = ai->totalWaypointPassed = 0;  // the first frame's own step may have counted already
    ai->Navigation();
    EXPECT_EQ(ai->currentWaypoint, c.next);
    EXPECT_EQ(ai->lap, c.lap);
    EXPECT_EQ(ai->totalWaypointPassed, c.passed);
}

INSTANTIATE_TEST_SUITE_P(AIDriver, Passing,
                         ::testing::Values(PassCase{"JustInside", 39.5f, 0, 1, 0, 1},
                                           PassCase{"JustOutside", 40.5f, 0, 0, 0, 0},
                                           PassCase{"TheLastStartsALap", 39.5f, 2, 0, 1, 1}),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST_F(AIDriver, WithoutWaypointsItSaysSoAndKeepsItsWishes) {
    Build();
    ai = car->AddComponent<VCXAICarController>();
    Frames(2);
    EXPECT_EQ(ai->motorInput, 0.0f);
    EXPECT_EQ(ai->steerInput, 0.0f);
}

// ---- getting unstuck ----

// With the engine off the car cannot move: it counts as stuck from the start.
TEST_F(AIDriver, BacksUpAfterFourSecondsStuckAndDrivesOnTwoSecondsLater) {
    BuildDriven();
    Frames(1);
    model->engineRunning = false;
    Seconds(3.9f);
    EXPECT_FALSE(model->reversing);
    Seconds(0.2f);
    EXPECT_TRUE(model->reversing);
    Seconds(1.8f);
    EXPECT_TRUE(model->reversing);
    Seconds(0.2f);
    EXPECT_FALSE(model->reversing);
    EXPECT_LT(ai->resetTime, 0.2f);
}

TEST_F(AIDriver, AMovingCarIsNotStuck) {
    BuildDriven();
    Frames(1);
    model->StartEngine1();
    Seconds(8.0f);
    EXPECT_GT(model->speed, 25.0f);
    EXPECT_FALSE(model->reversing);
}

// ---- on the road ----

// The model's pedal brake sets the handbrake for the player's input to clear; under the computer driver
// nothing cleared it, and the first brake left the rear wheels dragging for good.
TEST_F(AIDriver, AfterABrakeZoneTheCarPicksUpSpeedAgain) {
    BuildDriven({{0, 0, 1000}});
    GameObject* zone = GameObject::Create("Brake Zone");
    zone->transform()->SetPosition({0, 1, 120});
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {20, 4, 60};
    box->isTrigger = true;
    zone->AddComponent<VCXAIBrakeZone>()->targetSpeed = 30;
    Frames(1);
    model->StartEngine1();
    float fastestBefore = 0.0f, slowestInside = 1e9f, fastestAfter = 0.0f;
    for (int i = 0; i < 30 * kFps; ++i) {
        Frames(1);
        const float z = car->transform()->position().z;
        if (z < 90) fastestBefore = std::max(fastestBefore, model->speed);
        if (z > 130 && z < 150) slowestInside = std::min(slowestInside, model->speed);
        if (z > 150) fastestAfter = std::max(fastestAfter, model->speed);
        if (z > 400) break;
    }
    EXPECT_GT(fastestBefore, 50.0f);
    EXPECT_LT(slowestInside, 45.0f);
    EXPECT_GT(fastestAfter, 60.0f);
    EXPECT_LT(model->handbrakeInput, 0.1f);
}

TEST_F(AIDriver, TheModelStaysOnUnderTheComputerDriver) {
    BuildDriven();
    car->AddComponent<VCXEnterExitCar>();
    Seconds(3.0f);
    EXPECT_TRUE(model->enabled());
}

// A loop of eight waypoints 80 from the centre, the last where the car starts, driven by the navigation
// agent's steering.
TEST_F(AIDriver, LapsACourse) {
    BakeGround(400);
    std::vector<Vector3> loop;
    for (int k = 1; k <= 8; ++k) {
        const float a = k * 45.0f * Mathf::Deg2Rad;
        loop.push_back({-80 * std::cos(a), 0, 80 * std::sin(a)});
    }
    BuildDriven(loop);
    car->transform()->SetPosition({-80, 0.9f, 0});  // facing +z, along the circle
    Frames(1);
    model->StartEngine1();
    for (int i = 0; i < 90 * kFps && ai->lap < 1; ++i) Frames(1);
    EXPECT_GE(ai->lap, 1);
    EXPECT_GE(ai->totalWaypointPassed, 8);
}

}  // namespace
