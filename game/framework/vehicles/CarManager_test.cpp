/*
 * Checks the waypoint circuit and a car's progress round it, in an engine that the tests step by
 * hand. The Circuit fixture lays waypoints on a circle and starts a manager; Progress adds a car
 * with CarStats on a ring of four. Waypoints must be in the scene before the manager takes its
 * first step, because the circuit is built in Start. Many progress tests call NewObjectDetected
 * directly, so the car need not drive through a trigger.
 */
#include "game/framework/vehicles/CarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/vehicles/CarStats.h"
#include "game/framework/vehicles/CarTestScene.h"

namespace {

class Circuit : public ::testing::Test {
  protected:
    CarManager* Manager(bool accurate) {
        GameObject* object = GameObject::Create("CarManager");
        // The object stays inactive until the flag is set, so that Start already sees the chosen
        // value.
        object->SetActive(false);
        auto* manager = object->AddComponent<CarManager>();
        manager->createAccurarateWaypoints = accurate;
        object->SetActive(true);
        engine.Step(1);
        return manager;
    }
    // Waypoints on a circle, given out of order so the manager has to sort them.
    void Ring(int count, float radius) {
        // Multiplying by 7 visits each index once as long as count is not a multiple of 7. A count
        // of 5 gives 0, 2, 4, 1, 3, while a count of 3 gives 0, 1, 2, which is already sorted.
        for (int k = 0; k < count; ++k) {
            const int i = (k * 7) % count;
            // Index 0 lies on +z and the indices turn towards +x, so Ring(4, 30) puts them at z
            // 30, x 30, z -30 and x -30.
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
            cartest::BuildWayPoint(i, {radius * std::sin(a), 0.5f, radius * std::cos(a)});
        }
    }

    // At 50 steps a second, Step(100) covers two seconds.
    Engine engine{EngineOptions{true, 50.0f}};
};

TEST_F(Circuit, WithoutRebuildingTheWaypointsAreSortedAndLinkedIntoARing) {
    Ring(5, 20.0f);
    CarManager* manager = Manager(false);
    ASSERT_EQ(manager->GetWayPointList().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        WayPoint* w = manager->wayPointList[i].get();
        EXPECT_EQ(w->index, i);
        WayPoint* next = manager->wayPointList[(i + 1) % 5].get();
        EXPECT_EQ(w->nextWayPoint.get(), next);
        const Vector3 expected = (next->transform()->position() - w->transform()->position()).normalized();
        EXPECT_LT((w->GetRealDirection() - expected).magnitude(), 1e-5f);
    }
    EXPECT_EQ(CarManager::Singleton.get(), manager);
}

TEST_F(Circuit, ThreeWaypointsBecomeFifteenEvenlySpacedAlongAClosedCurve) {
    Ring(3, 30.0f);
    GameObject::Find("WayPoint0")->AddComponent<BoxCollider>();  // solid parts are left out of the copies
    CarManager* manager = Manager(true);
    ASSERT_EQ(manager->wayPointList.size(), 15u);
    EXPECT_EQ(GameObject::Find("WayPoint0"), nullptr) << "the scene's own waypoints are gone";
    GameObject* container = GameObject::Find("_ACCURATE_WAYPOINTS");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform()->childCount(), 15);

    std::vector<float> gaps;
    for (int i = 0; i < 15; ++i) {
        WayPoint* w = manager->wayPointList[i].get();
        EXPECT_EQ(w->index, i);
        EXPECT_EQ(w->isACheckPoint, i == 0);
        EXPECT_EQ(w->gameObject()->name(), "accurateWaypoint_" + std::to_string(i));
        EXPECT_EQ(w->GetComponent<BoxCollider>(), nullptr);
        EXPECT_NE(w->GetComponentInChildren<WayPointDetector>(), nullptr) << "triggers stay";
        // The modulo brings in the closing gap, from copy 14 to copy 0, so that it is compared
        // with the others.
        const Vector3 next = manager->wayPointList[(i + 1) % 15]->transform()->position();
        gaps.push_back(Vector3::Distance(w->transform()->position(), next));
        EXPECT_NEAR(w->transform()->position().magnitude(), std::sqrt(30.0f * 30.0f + 0.25f), 12.0f)
            << "on a curve round the three points";
    }
    // The first copy sits on the first waypoint; the ring closes back to it with a gap like the others.
    EXPECT_LT(Vector3::Distance(manager->wayPointList[0]->transform()->position(), {0, 0.5f, 30}), 1e-3f);
    const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
    // An open curve would leave one long jump from the last copy back to the first.
    EXPECT_LT(*longest, 3.0f * *shortest);
}

// Five copies for each waypoint would be 1500, so this reaches the cap, and the last entry must
// still link to the first.
TEST_F(Circuit, ThreeHundredWaypointsBecomeAThousand) {
    Ring(300, 200.0f);
    CarManager* manager = Manager(true);
    EXPECT_EQ(manager->wayPointList.size(), 1000u);
    EXPECT_EQ(manager->wayPointList.back()->nextWayPoint.get(), manager->wayPointList.front().get());
}

TEST_F(Circuit, AnEmptySceneHasAnEmptyCircuit) {
    // Rebuilding is on, but with nothing to rebuild from, Start assigns an empty list.
    CarManager* manager = Manager(true);
    EXPECT_TRUE(manager->wayPointList.empty());
    EXPECT_EQ(manager->GetActualWayPointTargetByCarController(nullptr), nullptr);
}

TEST_F(Circuit, OnlyCheckpointsOrForcedWaypointsShowTheirMarker) {
    Ring(3, 30.0f);
    // The renderers go on before the manager starts, because the copies are cloned from the first
    // scene waypoint and take its components with them.
    for (int i = 0; i < 3; ++i) {
        GameObject* w = GameObject::Find("WayPoint" + std::to_string(i));
        w->AddComponent<MeshFilter>();
        w->AddComponent<MeshRenderer>();
    }
    CarManager* manager = Manager(true);
    manager->wayPointList[1]->showAnyway = true;
    manager->wayPointList[0]->hideAnyway = false;
    engine.Step(1);
    // Entry 0 shows as the only checkpoint, entry 1 because it is forced, and entry 2 has neither
    // reason.
    EXPECT_TRUE(manager->wayPointList[0]->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(manager->wayPointList[1]->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(manager->wayPointList[2]->GetComponent<MeshRenderer>()->enabled());
    // Hiding wins over being a checkpoint.
    manager->wayPointList[0]->hideAnyway = true;
    engine.Step(1);
    EXPECT_FALSE(manager->wayPointList[0]->GetComponent<MeshRenderer>()->enabled());
}

// ---- progress of a car ----

class Progress : public Circuit {
  protected:
    // The manager takes its step first, so the ring is linked before the car exists. The last step
    // lets the car and its stats start.
    void SetUp() override {
        Ring(4, 30.0f);
        manager = Manager(false);
        cartest::CarOptions options;
        options.position = {0, 0.9f, -60};
        car = cartest::BuildCar(options);
        stats = car->gameObject()->AddComponent<CarStats>();
        engine.Step(1);
    }
    WayPoint* W(int i) const { return manager->wayPointList[i].get(); }

    CarManager* manager = nullptr;
    CarController* car = nullptr;
    CarStats* stats = nullptr;
};

TEST_F(Progress, TheCarTakesTheFirstWaypointAsItsTarget) {
    EXPECT_EQ(car->GetActualTarget(), W(0)->transform());
    EXPECT_EQ(car->GetActualWayPointIndex(), 0);
}

TEST_F(Progress, PassingTheCurrentWaypointMovesTheTargetAndTheRestorePoint) {
    W(0)->NewObjectDetected(car->gameObject());
    // The count starts at -1, so the first waypoint passed brings it to 0.
    EXPECT_EQ(stats->numWayPointsPassed, 0);
    EXPECT_EQ(car->GetActualWayPointIndex(), 1);
    EXPECT_EQ(car->GetActualTarget(), W(1)->transform());
    EXPECT_NEAR(stats->lastDistanceToTargetSaved, stats->GetDistanceToNextTarget(), 1e-3f);
    const Vector3 at = W(0)->transform()->position();
    EXPECT_NEAR(car->lastRestorePosition.x, at.x, 1e-4f);
    EXPECT_NEAR(car->lastRestorePosition.z, at.z, 1e-4f);
    EXPECT_NEAR(car->lastRestorePosition.y, car->transform()->position().y, 1e-4f)
        << "at the car's own height";
    EXPECT_LT((car->lastRestoreDirection - W(0)->GetRealDirection()).magnitude(), 1e-5f);
}

TEST_F(Progress, PassingAnotherWaypointCountsButKeepsTheTarget) {
    W(2)->NewObjectDetected(car->gameObject());
    EXPECT_EQ(stats->numWayPointsPassed, 0);
    EXPECT_EQ(car->GetActualWayPointIndex(), 0);
    EXPECT_EQ(car->GetActualTarget(), W(0)->transform());
    // The saved distance is one unit below the present one, as
    // ResetLastDistanceToTargetSaved(true) leaves it.
    EXPECT_NEAR(stats->lastDistanceToTargetSaved, stats->GetDistanceToNextTarget() - 1.0f, 1e-3f);
}

TEST_F(Progress, TheLastWaypointWrapsToTheFirst) {
    // Four passes take the index through 1, 2 and 3 back to 0, and the count from -1 to 3.
    for (int i = 0; i < 4; ++i) W(i)->NewObjectDetected(car->gameObject());
    EXPECT_EQ(car->GetActualWayPointIndex(), 0);
    EXPECT_EQ(stats->numWayPointsPassed, 3);
}

TEST_F(Progress, ADisabledCarIsNotCounted) {
    car->SetEnabled(false);
    W(0)->NewObjectDetected(car->gameObject());
    EXPECT_EQ(stats->numWayPointsPassed, -1);
}

TEST_F(Progress, DrivingThroughTheTriggerPassesTheWaypoint) {
    // The car starts 10 units short of the waypoint and covers about 15 in the 1.5 seconds
    // stepped, enough to cross it.
    car->transform()->SetPosition(W(0)->transform()->position() + Vector3(0, 0.4f, -10));
    car->Rigidbody->SetVelocity({0, 0, 10});
    engine.Step(75);
    // Once for the car, though its camera adapter's trigger crosses the waypoint too.
    EXPECT_EQ(car->GetActualWayPointIndex(), 1);
    EXPECT_EQ(stats->numWayPointsPassed, 0);
}

// A player's car (no driver) that drives away from its target is going the wrong way.
TEST_F(Progress, DrivingAwayFromTheTargetCountsAsTheWrongWay) {
    W(0)->NewObjectDetected(car->gameObject());  // target: waypoint 1, distance saved
    EXPECT_FALSE(stats->GetWrongWay());
    // This points from the target through the car, so each unit moved along it adds one unit to
    // the distance.
    const Vector3 away = (car->transform()->position() - W(1)->transform()->position()).normalized();
    // Kinematic, so that physics does not carry the car off while the test places it by hand.
    car->Rigidbody->isKinematic = true;
    const Vector3 start = car->transform()->position();
    car->transform()->SetPosition(start + away * 1.0f);
    EXPECT_FALSE(stats->GetWrongWay()) << "a small drift is not yet the wrong way";
    // The two offsets bracket the margin: 1 unit stays within it and 5 units go beyond it.
    car->transform()->SetPosition(start + away * 5.0f);
    EXPECT_TRUE(stats->GetWrongWay());
    engine.Step(100);  // two seconds
    // The counter has reached about 2, which is past 1.5 and short of 2.5.
    EXPECT_TRUE(stats->GetWrongWayMoreThanXSeconds(1.5f));
    EXPECT_FALSE(stats->GetWrongWayMoreThanXSeconds(2.5f));
    // Halfway to the target the distance is well below the saved one, so the next update clears
    // the counter.
    car->transform()->SetPosition(Vector3::Lerp(start, W(1)->transform()->position(), 0.5f));
    engine.Step(1);
    EXPECT_FALSE(stats->GetWrongWay());
    EXPECT_FLOAT_EQ(stats->wrongWayCounter, 0.0f);
}

TEST_F(Progress, PassingAnotherWaypointDoesNotMakeItTheWrongWay) {
    W(0)->NewObjectDetected(car->gameObject());
    // The margin has to absorb this one unit, or touching a waypoint out of turn would itself
    // count as the wrong way.
    W(3)->NewObjectDetected(car->gameObject());  // saved distance one less than now
    EXPECT_FALSE(stats->GetWrongWay());
}

TEST_F(Progress, ACarWithItsDriverOnNeverCountsTheWrongWay) {
    car->gameObject()->AddComponent<CarAIControl>();
    W(0)->NewObjectDetected(car->gameObject());
    car->Rigidbody->isKinematic = true;
    // This takes the car from about 67 to about 114 units from waypoint 1, so it is the enabled
    // driver that keeps the counter at zero.
    car->transform()->SetPosition(car->transform()->position() + Vector3(0, 0, -50));
    engine.Step(20);
    EXPECT_FLOAT_EQ(stats->wrongWayCounter, 0.0f);
}

// There is no manager and no waypoint here, so the distance falls back to 0, which does not exceed
// the saved distance plus the margin.
TEST(CarStatsAlone, WithoutATargetTheDistanceIsZero) {
    Engine engine;
    CarController* car = cartest::BuildCar();
    auto* stats = car->gameObject()->AddComponent<CarStats>();
    engine.Step(1);
    EXPECT_FLOAT_EQ(stats->GetDistanceToNextTarget(), 0.0f);
    EXPECT_FALSE(stats->GetWrongWay());
}

}  // namespace
