#include "game/city/traffic/TrafficPathSpline.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "game/city/traffic/TrafficRigTesting.h"

namespace {

// ---- the ring ----

enum class Links { Ring, BrokenChain, InnerCycle };

struct RingCase {
    const char* name;
    Links links;
    int keyPoints;  // ring points plus the first again, for a closed lane
    bool error;     // one error naming the lane
};

std::ostream& operator<<(std::ostream& os, const RingCase& c) {
    return os << c.name;
}

class LaneRing : public TrafficRig, public ::testing::WithParamInterface<RingCase> {};

TEST_P(LaneRing, FollowsTheLinksFromTheLongestSegmentAndAlwaysEnds) {
    const RingCase& c = GetParam();
    TrafficVehiclePath* lane = Lane("Lane Under Test", Rectangle(40.0f));
    if (c.links == Links::BrokenChain) points[2]->LinkedNormalPathPoint = nullptr;
    // 0 -> 1 -> 2 -> 3 -> 1: a cycle that never comes back to the start.
    if (c.links == Links::InnerCycle) points[3]->LinkedNormalPathPoint = points[1];
    Frames(1);
    ASSERT_TRUE(lane->TrafficPathSpline);
    EXPECT_EQ(lane->TrafficPathSpline->movementSpline.keyPointCount, c.keyPoints);
    EXPECT_EQ(log.Contains(LogSeverity::Error, "Lane Under Test"), c.error);
    if (c.links == Links::BrokenChain) {
        EXPECT_TRUE(log.Contains("has some problem with the LinkedNormalPathPoint A"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LaneRing,
                         ::testing::Values(
                             // four points linked round: all four and the first again
                             RingCase{"ProperRing", Links::Ring, 5, false},
                             // the third point leads nowhere: the lane ends there
                             RingCase{"BrokenChain", Links::BrokenChain, 4, false},
                             // the chain loops back into itself short of the start: cut after every point
                             RingCase{"InnerCycle", Links::InnerCycle, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- slots ----

TEST_F(TrafficRig, FourSlotsStartAQuarterOfTheLaneApart) {
    TrafficVehiclePath* lane = Lane("Empty Lane", Rectangle(40.0f));
    Frames(1);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    ASSERT_EQ(spline->SlotCount(), 4);
    const float total = static_cast<float>(spline->movementSpline.TotalLength());
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(spline->lengthList[static_cast<size_t>(k)], total / 4 * k);
    EXPECT_TRUE(log.Contains("has no vehicle templates"));
}

TEST_F(TrafficRig, ASlotWrapsFromTheEndOfItsLaneToTheStart) {
    handler->GlobalCarsSpeedMultiplier = 10.0f;
    TrafficVehiclePath* lane = Lane("Fast Lane", Rectangle(10.0f), "", {Template("path1")});
    lane->pathVehicledensity = 1;
    Frames(1);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    const float total = static_cast<float>(spline->movementSpline.TotalLength());
    bool wrapped = false;
    float last = spline->lengthList[0];
    for (int i = 0; i < 5 * kFps; ++i) {
        Frames(1);
        const float now = spline->lengthList[0];
        ASSERT_GE(now, 0.0f);
        ASSERT_LT(now, total);
        wrapped |= now < last;
        last = now;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(TrafficRig, SlotsFillFromThePoolAndLetTheirCarsGoOutOfRange) {
    TrafficVehiclePath* lane = Lane("Lane", Rectangle(40.0f), "", {Template("path1")});
    Frames(1);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    auto held = Carried(spline);
    for (size_t k = 0; k < held.size(); ++k) {
        ASSERT_NE(held[k], nullptr) << "slot " << k;
        EXPECT_TRUE(held[k]->gameObject()->activeSelf());
        EXPECT_TRUE(held[k]->canBeEnabled);
        EXPECT_EQ(held[k]->linkedTrafficVehiclePath.get(), lane);
        for (size_t j = 0; j < k; ++j) EXPECT_NE(held[j], held[k]) << "one copy in two slots";
    }
    handler->workingDistance = 1;
    Frames(1);
    for (CarTrafficVehicle* car : held) {
        EXPECT_FALSE(car->gameObject()->activeSelf());
        EXPECT_FALSE(car->canBeEnabled);
    }
    for (CarTrafficVehicle* c : Carried(spline)) EXPECT_EQ(c, nullptr);
}

// A slot whose car drove out of range lets it go and keeps going round its lane, so that it comes back
// into range and takes a car again: standing still, the player keeps seeing traffic.
TEST_F(TrafficRig, ASlotThatLetItsCarGoOutOfRangeComesRoundAndTakesACarAgain) {
    TrafficVehiclePath* lane = Lane("Long Lane", Rectangle(800.0f), "", {Template("path1")});
    lane->pathVehicledensity = 1;
    handler->workingDistance = 300;
    Frames(1);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    ASSERT_NE(Carried(spline)[0], nullptr) << "the slot starts by the camera";
    bool freed = false;
    bool refilled = false;
    for (int i = 0; i < 120 * kFps && !refilled; ++i) {
        Frames(1);
        if (!Carried(spline)[0])
            freed = true;
        else if (freed)
            refilled = true;
    }
    EXPECT_TRUE(freed) << "the car never left the range";
    EXPECT_TRUE(refilled) << "the emptied slot stayed out of range";
}

TEST_F(TrafficRig, AnOrdinaryLaneFillsEveryOtherEmptySlotInOnePass) {
    TrafficVehiclePath* lane = Lane("Lane", Rectangle(40.0f), "", {Template("path1")});
    Frames(1);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    handler->workingDistance = 1;
    Frames(1);
    handler->workingDistance = 100000;
    spline->appear = false;
    spline->UpdateSpline(false);
    const auto held = Carried(spline);
    EXPECT_NE(held[0], nullptr);
    EXPECT_EQ(held[1], nullptr);
    EXPECT_NE(held[2], nullptr);
    EXPECT_EQ(held[3], nullptr);
}

TEST_F(TrafficRig, ATaxiLaneFillsEverySlotInOnePass) {
    TrafficVehiclePath* lane = Lane("Taxi Lane", Rectangle(40.0f), "taxipath", {Template("taxi")});
    Frames(1);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    handler->workingDistance = 1;
    Frames(1);
    handler->workingDistance = 100000;
    spline->UpdateSpline(false);
    for (CarTrafficVehicle* c : Carried(spline)) EXPECT_NE(c, nullptr);
}

// A car switched off by distance is free for any lane; once another lane takes it, the first lets it go,
// so two slots never ride one car.
TEST_F(TrafficRig, ACarTakenByAnotherLaneLeavesItsOldSlot) {
    GenericTrafficVehicle* shared = Template("path1");
    handler->maxPool = 1;
    TrafficVehiclePath* first = Lane("First", Rectangle(40.0f), "", {shared});
    first->pathVehicledensity = 1;
    Frames(1);
    CarTrafficVehicle* car = Carried(first->TrafficPathSpline.get())[0];
    ASSERT_NE(car, nullptr);
    car->gameObject()->SetActive(false);  // as the handler does far from the camera
    std::vector<Vector3> across = Rectangle(40.0f);
    for (Vector3& v : across) v.x += 100.0f;
    TrafficVehiclePath* second = Lane("Second", across, "", {shared});
    second->pathVehicledensity = 1;
    Frames(2);
    EXPECT_EQ(Carried(second->TrafficPathSpline.get())[0], car);
    EXPECT_EQ(Carried(first->TrafficPathSpline.get())[0], nullptr);
    EXPECT_EQ(car->linkedTrafficVehiclePath.get(), second);
}

// A car that the lane may not move brakes; within its hard-stop distance of what it waits for it stops at
// once.
TEST_F(TrafficRig, ACarBrakesForWhatItWaitsForAndStopsHardWhenClose) {
    TrafficVehiclePath* lane = Lane("Lane", Rectangle(40.0f), "", {Template("path1")});
    Seconds(2.0f);
    TrafficPathSpline* spline = lane->TrafficPathSpline.get();
    CarTrafficVehicle* car = Carried(spline)[0];
    ASSERT_NE(car, nullptr);
    ASSERT_GT(spline->speedListMultiplier[0], 0.5f);
    GameObject* thing = GameObject::Create("In The Way");
    car->lastDetectedThing = thing->transform();
    car->canotBeMovedBySplineCounter = 1.0f;
    thing->transform()->SetPosition(car->transform()->position() + Vector3(0, 0, 50));
    const float before = spline->speedListMultiplier[0];
    spline->UpdateSpline(false);
    EXPECT_NEAR(spline->speedListMultiplier[0], before - car->impostorDeceleration * Time::deltaTime(),
                1e-4f);
    thing->transform()->SetPosition(car->transform()->position() + Vector3(0, 0, 3));
    spline->UpdateSpline(false);
    EXPECT_EQ(spline->speedListMultiplier[0], 0.0f);
    EXPECT_EQ(spline->speedList[0], 0.0f);
}

// ---- ground ----

class TrafficGround : public TrafficRig {
  protected:
    // Checks every car on the lane for `seconds`: it stands where a ray straight down from above finds
    // solid ground (an independent look at the same ground).
    int CheckCarsStandOnTheGround(TrafficVehiclePath* lane, float seconds) {
        int checked = 0;
        for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
            Frames(1);
            for (CarTrafficVehicle* car : Carried(lane->TrafficPathSpline.get())) {
                if (!car) continue;
                const Vector3 p = car->transform()->position();
                RaycastHit hit;
                if (!Physics::Raycast(Vector3(p.x, 50, p.z), Vector3::down, hit, 100.0f,
                                      Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
                    continue;
                // Near an edge the lane's last ray and this one may fall on different sides.
                if (std::abs(hit.point.y - p.y) > 0.05f && NearEdge(p.z)) continue;
                EXPECT_NEAR(p.y, hit.point.y, 0.05f) << car->gameObject()->name() << " at z " << p.z;
                ++checked;
            }
        }
        return checked;
    }
    bool NearEdge(float z) const {
        for (float e : edges)
            if (std::abs(z - e) < 2.0f) return true;
        return false;
    }
    std::vector<float> edges;
};

TEST_F(TrafficGround, CarsClimbAStepAndASlope) {
    GameObject* step = GameObject::Create("Step");
    step->transform()->SetPosition({0, 0.25f, 30});
    step->AddComponent<BoxCollider>()->size = {30, 0.5f, 20};
    GameObject* slope = GameObject::Create("Slope");
    slope->transform()->SetPosition({0, 0.0f, 70});
    slope->transform()->SetRotation(Quaternion::Euler(-8, 0, 0));
    slope->AddComponent<BoxCollider>()->size = {30, 1.0f, 20};
    edges = {20, 40, 60, 80};
    TrafficVehiclePath* lane = Lane("Lane", Rectangle(100.0f, 3.0f), "", {Template("path1")});
    lane->pathVehicledensity = 8;
    EXPECT_GT(CheckCarsStandOnTheGround(lane, 12.0f), 200);
}

// An invisible zone over the road (a trigger) must not lift the cars onto it.
TEST_F(TrafficGround, TriggersOverTheRoadAreNotGround) {
    GameObject* zone = GameObject::Create("Scary Zone");
    zone->transform()->SetPosition({0, 0, 20});
    zone->SetLayer(13);
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->radius = 20.0f;
    sphere->isTrigger = true;
    TrafficVehiclePath* lane = Lane("Lane", Rectangle(40.0f), "", {Template("path1")});
    Seconds(3.0f);
    for (CarTrafficVehicle* car : Carried(lane->TrafficPathSpline.get())) {
        if (car) {
            EXPECT_NEAR(car->transform()->position().y, 0.0f, 0.05f);
        }
    }
}

TEST_F(TrafficRig, WithoutGroundACarRidesJustBelowItsLane) {
    GameObject::Find("Ground")->SetActive(false);
    TrafficVehiclePath* lane = Lane("Lane", Rectangle(40.0f, 10.0f), "", {Template("path1")});
    Seconds(1.0f);
    for (CarTrafficVehicle* car : Carried(lane->TrafficPathSpline.get())) {
        if (car) {
            EXPECT_NEAR(car->transform()->position().y, 10.0f - 1.5f, 0.05f);
        }
    }
}

}  // namespace
