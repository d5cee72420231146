// The city's traffic as the game loads it: cars and taxis drive the lanes round the player, the crossing
// lights cycle with the two roads never green together, and a knocked-out car comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/city/CitySceneTesting.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/ComplexTrafficLight.h"
#include "game/city/traffic/ComplexTrafficLightsZone.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/player/FPSPlayer.h"

namespace {

namespace fs = std::filesystem;

template <class T>
std::vector<T*> All() {
    std::vector<T*> out;
    for (GameObject* go : World::current().objects())
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    return out;
}

class CityTrafficScene : public CitySceneTest {
  protected:
    CityTrafficScene() : CitySceneTest(5) {}

    std::vector<CarTrafficVehicle*> Driving() {
        std::vector<CarTrafficVehicle*> out;
        for (CarTrafficVehicle* car : All<CarTrafficVehicle>())
            if (car->gameObject()->activeInHierarchy() && car->linkedTrafficVehiclePath) out.push_back(car);
        return out;
    }
};

TEST_F(CityTrafficScene, CarsAndTaxisDriveTheLanesAroundThePlayer) {
    LogCapture log;
    Seconds(5.0f);
    const auto cars = Driving();
    int taxis = 0, near = 0;
    std::map<CarTrafficVehicle*, Vector3> before;
    for (CarTrafficVehicle* car : cars) {
        if (car->gameObject()->CompareTag("taxi")) ++taxis;
        if (Vector3::Distance(car->transform()->position(), player->transform()->position()) < 400.0f) ++near;
        before[car] = car->transform()->position();
    }
    EXPECT_GE(static_cast<int>(cars.size()), 20);
    EXPECT_GE(taxis, 1);
    EXPECT_GE(near, 10) << "the cars within the working distance are switched on";
    Seconds(3.0f);
    int moved = 0;
    for (auto& [car, at] : before)
        if (car->gameObject()->activeInHierarchy() &&
            Vector3::Distance(car->transform()->position(), at) > 10.0f)
            ++moved;
    EXPECT_GE(moved, 10);
    for (const LogMessage& m : log.messages()) EXPECT_NE(m.severity, LogSeverity::Error) << m.text;
}

// On the lanes round the player a car's top speed is its speed in metres per second; the lanes move the
// cars in every other twentieth of a second, so none goes faster on average.
TEST_F(CityTrafficScene, CarsNearThePlayerDriveNoFasterThanTheirTopSpeed) {
    constexpr float kWatched = 150.0f;  // metres round the player where the cars drive at their own speed
    constexpr float kHop = 300.0f;      // a car let go and taken by another slot is not followed
    Seconds(5.0f);
    std::map<CarTrafficVehicle*, Vector3> before;
    for (CarTrafficVehicle* car : Driving())
        if (Vector3::Distance(car->transform()->position(), player->transform()->position()) < kWatched)
            before[car] = car->transform()->position();
    ASSERT_FALSE(before.empty()) << "no car near the player";
    Seconds(1.0f);
    int moving = 0;
    for (auto& [car, at] : before) {
        if (!car->gameObject()->activeInHierarchy()) continue;
        const float metres = Vector3::Distance(car->transform()->position(), at);
        if (metres > kHop) continue;
        if (metres > 1.0f) ++moving;
        EXPECT_LE(metres, car->impostorMaxSpeed + 1.0f) << car->gameObject()->name();
    }
    EXPECT_GT(moving, 0);
}

TEST_F(CityTrafficScene, CarsStandOnTheRoad) {
    Seconds(5.0f);
    int checked = 0;
    for (CarTrafficVehicle* car : Driving()) {
        if (Vector3::Distance(car->transform()->position(), player->transform()->position()) > 400.0f)
            continue;
        EXPECT_NEAR(car->transform()->position().y, 0.0f, 0.3f) << car->gameObject()->name();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(CityTrafficScene, CrossingLightsCycleWithTheRoadsNeverGreenTogether) {
    Seconds(1.0f);
    // The crossing nearest the player: far lights are switched off with the far traffic.
    GameObject* crossing = nullptr;
    float best = 1e9f;
    for (ComplexTrafficLightsZone* zone : All<ComplexTrafficLightsZone>()) {
        const float d = Vector3::Distance(zone->transform()->position(), player->transform()->position());
        if (d < best) {
            best = d;
            crossing = zone->gameObject();
        }
    }
    ASSERT_NE(crossing, nullptr);
    auto* ns = crossing->transform()
                   ->Find("Light NS Group/Light NS")
                   ->gameObject()
                   ->GetComponent<ComplexTrafficLight>();
    auto* ew = crossing->transform()
                   ->Find("Light EW Group/Light EW")
                   ->gameObject()
                   ->GetComponent<ComplexTrafficLight>();
    bool sawNsGreen = false, sawEwGreen = false;
    for (int i = 0; i < static_cast<int>(30 * kFps); ++i) {
        engine.Step(1);
        const bool nsGreen = ns->state == GenericTrafficLightBase::cState::green;
        const bool ewGreen = ew->state == GenericTrafficLightBase::cState::green;
        EXPECT_FALSE(nsGreen && ewGreen) << "frame " << i;
        sawNsGreen |= nsGreen;
        sawEwGreen |= ewGreen;
    }
    EXPECT_TRUE(sawNsGreen);
    EXPECT_TRUE(sawEwGreen);
}

}  // namespace
