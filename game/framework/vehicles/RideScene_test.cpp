// The vehicle proving scene: the framework character takes the motorbike, the helicopter and the plane with
// the action key, drives or flies them, and gets out again; the framework car too.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/HelicopterController.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/MotorbikeController.h"
#include "game/framework/vehicles/PlaneController.h"
#include "game/framework/vehicles/VehicleHandler.h"

namespace {

// Tests write durations as multiples of this, so kFps * 3 is 150 frames, or three simulated
// seconds.
constexpr int kFps = 50;

// The engine is a member, so it exists before SetUp loads the scene and outlives TearDown.
class RideScene : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(SceneManager::LoadSceneNow("ridetest")); }
    void TearDown() override {
        // Buttons and scripted keys are reached through static calls rather than through the
        // fixture's engine, so they are cleared by hand to keep one test's input out of the next.
        for (const char* name : {"Accel", "Brake", "Left", "Right"})
            ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
        Input::Reset();
    }

    // The key is down for a single frame, enough for one key-down event. The two frames after the
    // release give the vehicle handler time to act on the switch it was asked for.
    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(2);
    }
    // Gives null both for a missing object and for an object without the component, so a caller
    // can check one result.
    static ManageableVehicle* Vehicle(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<ManageableVehicle>() : nullptr;
    }
    // Walks the character up to the vehicle's side and takes it.
    void Take(ManageableVehicle* vehicle) {
        // Sets the character 1.6 units to the right of the parked body and 0.4 up, well inside the
        // 8-unit reach that the action key demands.
        MainCharacter::Singleton->transform()->SetPosition(
            vehicle->Impostor->position() + vehicle->Impostor->right() * 1.6f + Vector3(0, 0.4f, 0));
        // Ten frames, 0.2 seconds, let physics report the overlap before the handler is asked
        // which vehicle is near.
        engine.Step(10);
        ASSERT_EQ(VehicleHandler::Singleton->lastVehicleNear.get(), vehicle)
            << "the touch trigger saw the character";
        Press(KeyCode::F);
        ASSERT_TRUE(VehicleHandler::Singleton->InsideVehicle());
    }
    // The same key toggles both ways, so this expects the character to be inside a vehicle when it
    // is called.
    void Leave() {
        Press(KeyCode::F);
        ASSERT_FALSE(VehicleHandler::Singleton->InsideVehicle());
        ASSERT_TRUE(MainCharacter::Singleton->gameObject()->activeSelf());
    }
    // The key is released after the last step, so the game first sees it up on the next step that
    // a test runs.
    void Hold(KeyCode key, int frames) {
        Input::SetScriptedKey(key, true);
        engine.Step(frames);
        Input::SetScriptedKey(key, false);
    }

    Engine engine{EngineOptions{.simulatedFps = static_cast<float>(kFps)}};
};

TEST_F(RideScene, LoadsWithTheVehiclesParkedAsSimplifiedBodies) {
    // Created after SetUp has loaded the scene, so the error and warning counts concern the two
    // seconds stepped here.
    LogCapture log;
    engine.Step(kFps * 2);
    for (const char* name : {"Motorbike", "Helicopter", "Plane", "Car"}) {
        ManageableVehicle* vehicle = Vehicle(name);
        ASSERT_NE(vehicle, nullptr) << name;
        // A parked vehicle shows its Impostor while its Real object stays inactive; the riding
        // tests therefore measure movement on Real.
        EXPECT_TRUE(vehicle->Impostor->gameObject()->activeSelf()) << name;
        EXPECT_FALSE(vehicle->Real->gameObject()->activeSelf()) << name;
    }
    ASSERT_TRUE(MainCharacter::Singleton);
    EXPECT_FALSE(VehicleHandler::Singleton->InsideVehicle());
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
}

TEST_F(RideScene, TheCharacterRidesTheMotorbikeAndGetsOffBesideIt) {
    engine.Step(kFps);
    ManageableVehicle* bike = Vehicle("Motorbike");
    Take(bike);
    auto* controller = bike->Real->gameObject()->GetComponent<MotorbikeController>();
    // Read after boarding, so the distance covers the ride alone and not the switch between
    // bodies.
    const Vector3 start = bike->Real->position();
    Hold(KeyCode::W, kFps * 3);
    EXPECT_GT((bike->Real->position() - start).magnitude(), 10.0f) << "it rode off";
    EXPECT_GT(controller->Speed(), 20.0f);
    // Three seconds of brake slow the motorbike before the character gets off.
    Hold(KeyCode::S, kFps * 3);
    Leave();
    // Measured to the Impostor, the body that stands in for the vehicle again once the rider is
    // out.
    const Vector3 gap = MainCharacter::Singleton->transform()->position() - bike->Impostor->position();
    EXPECT_LT(gap.magnitude(), 4.0f) << "put down at an exit marker";
}

TEST_F(RideScene, TheHelicopterClimbsOnTheEngineAndHoversUnderItsCeiling) {
    engine.Step(kFps);
    ManageableVehicle* copter = Vehicle("Helicopter");
    Take(copter);
    Hold(KeyCode::W, kFps * 4);
    // No key is held for these ten seconds, so the height must hold between 10 and 45 on the
    // engine setting already reached.
    engine.Step(kFps * 10);
    const float height = copter->Real->position().y;
    EXPECT_GT(height, 10.0f) << "it flew up";
    GenericVehicleCamera* camera = VehicleHandler::Singleton->VehicleCamera.get();
    EXPECT_LT((camera->transform()->position() - copter->Real->position()).magnitude(), 20.0f) << "followed";
    EXPECT_LT(height, 45.0f);
    // Holding S as long as W was held takes the engine back down; the ten seconds after it leave
    // time for the descent.
    Hold(KeyCode::S, kFps * 4);
    engine.Step(kFps * 10);
    EXPECT_LT(copter->Real->position().y, 3.0f) << "and came down without the engine";
    Leave();
}

TEST_F(RideScene, ThePlaneTakesOffFromTheRunway) {
    engine.Step(kFps);
    ManageableVehicle* plane = Vehicle("Plane");
    Take(plane);
    auto* controller = plane->Real->gameObject()->GetComponent<PlaneController>();
    // Four seconds of throttle, then two with no key: the speed check comes after the key has been
    // released.
    Hold(KeyCode::Space, kFps * 4);
    engine.Step(kFps * 2);
    EXPECT_GT(controller->ForwardSpeed, 30.0f) << "rolling down the runway";
    // The pitch sum has no bound: as long a push down cancels the pull up.
    Hold(KeyCode::W, kFps / 2);
    Hold(KeyCode::S, kFps / 2);
    // Keeps the peak over 200 frames, since the plane may already be descending when the loop
    // ends.
    float highest = 0.0f;
    for (int frame = 0; frame < kFps * 4; ++frame) {
        engine.Step(1);
        highest = std::fmax(highest, plane->Real->position().y);
    }
    EXPECT_GT(highest, 4.0f) << "airborne: at rest it sits at 1";
    Leave();
}

TEST_F(RideScene, TheCarDrivesWithItsPanelShown) {
    LogCapture log;
    engine.Step(kFps);
    ManageableVehicle* car = Vehicle("Car");
    Take(car);
    EXPECT_TRUE(GameObject::Find("HUD/CarButtons")) << "the driving panel";
    const Vector3 start = car->Real->position();
    // The car is driven through the Vertical axis instead of keys, and the axis is put back to
    // zero before the character leaves.
    Input::SetScriptedAxis("Vertical", 1.0f);
    engine.Step(kFps * 3);
    Input::SetScriptedAxis("Vertical", 0.0f);
    EXPECT_GT((car->Real->position() - start).magnitude(), 10.0f);
    Leave();
    // Checked after Leave, so messages from getting out count as well.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
}

}  // namespace
