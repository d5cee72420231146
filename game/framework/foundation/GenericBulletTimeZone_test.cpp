/*
 * Hands colliders to the zone's OnTriggerEnter directly, steps the engine and checks time scale,
 * fixed step and active camera. The main camera carries WeAreTheMainCamera, so the tests can see
 * it lose its place and get it back. Time and camera choices are static, so SetUp and TearDown
 * reset them between tests.
 */
#include "game/framework/foundation/GenericBulletTimeZone.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

namespace {

class BulletTimeZone : public ::testing::Test {
  protected:
    void SetUp() override {
        WeAreTheMainCamera::realCamera.Reset();
        WeAreTheMainCamera::primaryCamera.Reset();
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        markedCamera = main->AddComponent<Camera>();
        main->AddComponent<WeAreTheMainCamera>();

        GameObject* zoneObject = GameObject::Create("Zone");
        // Kept inactive until its camera child is attached, because Awake looks the child up by
        // name and would otherwise find none.
        zoneObject->SetActive(false);
        GameObject* cameraChild = GameObject::Create("bulletTimeCamera");
        cameraChild->transform()->SetParent(zoneObject->transform(), false);
        cameraChild->transform()->SetLocalPosition({0, 5, -10});
        cameraChild->AddComponent<Camera>();
        zone = zoneObject->AddComponent<GenericBulletTimeZone>();
        zoneObject->SetActive(true);
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(0.02f);
        WeAreTheMainCamera::primaryCamera.Reset();
    }

    // Returns the collider of a child that has no controller itself, so the zone has to search the
    // parents to recognise a vehicle.
    Collider* MakeCarPart(const char* name, const Vector3& at) {
        GameObject* car = GameObject::Create(name);
        car->transform()->SetPosition(at);
        car->AddComponent<GenericVehicleController>();
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetParent(car->transform(), false);
        return body->AddComponent<BoxCollider>();
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    Camera* markedCamera = nullptr;
    GenericBulletTimeZone* zone = nullptr;
};

TEST_F(BulletTimeZone, SetsUpItsCameraAndLayer) {
    ASSERT_TRUE(zone->bulletTimeCamera);
    EXPECT_FALSE(zone->bulletTimeCamera->gameObject()->activeSelf());
    EXPECT_EQ(zone->gameObject()->layer(), 2);
}

TEST_F(BulletTimeZone, AVehicleSlowsTimeForTwoRealSecondsFromTheZonesCamera) {
    zone->OnTriggerEnter(*MakeCarPart("Car", {0, 0, 10}));
    engine.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.004f);
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), zone->bulletTimeCamera.get());
    EXPECT_FALSE(markedCamera->enabled());
    EXPECT_TRUE(zone->bulletTimeCamera->gameObject()->activeSelf());
    engine.Step(95);  // 1.92 real seconds in all
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    // Brings the total to 2.12 s, past the end of the two seconds.
    engine.Step(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), markedCamera);
    EXPECT_TRUE(markedCamera->enabled());
    EXPECT_FALSE(zone->bulletTimeCamera->gameObject()->activeSelf());
}

TEST_F(BulletTimeZone, ASecondVehicleRestartsTheSlowMotionAndTakesTheCamera) {
    zone->OnTriggerEnter(*MakeCarPart("First", {0, 0, 10}));
    engine.Step(50);
    // Placed well to the side of the first car, so the camera has to turn to face it.
    Collider* second = MakeCarPart("Second", {20, 0, 0});
    zone->OnTriggerEnter(*second);
    EXPECT_FLOAT_EQ(zone->slowmoCounter, 2.0f);
    EXPECT_EQ(zone->transformForCamera.get(), second->transform());
    // 140 frames are 2.8 s since the first car, so time is still slow just because the counter was
    // refilled.
    engine.Step(90);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    const Vector3 toSecond =
        (second->transform()->position() - zone->bulletTimeCamera->transform()->position()).normalized();
    // A dot product of 1 between unit vectors means the camera looks straight at the second car.
    EXPECT_NEAR(Vector3::Dot(zone->bulletTimeCamera->transform()->forward(), toSecond), 1.0f, 1e-3f);
}

// The crate has a collider but no vehicle controller, so the counter is never filled.
TEST_F(BulletTimeZone, SomethingElseDoesNotSlowTime) {
    GameObject* crate = GameObject::Create("Crate");
    zone->OnTriggerEnter(*crate->AddComponent<BoxCollider>());
    engine.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The zone takes its restore branch each frame, which must do nothing until it has slowed time
// itself.
TEST_F(BulletTimeZone, AnIdleZoneLeavesOtherTimeScalesAlone) {
    Time::SetTimeScale(0.0f);  // a paused game
    engine.Step(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
