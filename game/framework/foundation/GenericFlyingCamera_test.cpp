/*
 * Flies the camera with scripted keys through engine steps and checks its direction, its held
 * height and its capped running speed. The fixture simulates 50 frames a second, so 50 steps make
 * one second. Input is global, so it is reset before and after each test.
 */
#include "game/framework/foundation/GenericFlyingCamera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Input.h"

namespace {

class FlyingCamera : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        // Matches x and y of the camera's initial lastMouse.
        Input::SetScriptedMousePosition({255, 255});
        flyer = GameObject::Create("Flyer")->AddComponent<GenericFlyingCamera>();
        engine.Step(1);
    }
    void TearDown() override { Input::Reset(); }
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GenericFlyingCamera* flyer = nullptr;
};

TEST_F(FlyingCamera, KeysMoveAtTheMainSpeedInItsOwnAxes) {
    flyer->transform()->SetEulerAngles({0, 90, 0});
    Input::SetScriptedKey(KeyCode::W, true);
    engine.Step(50);
    const Vector3 p = flyer->transform()->position();
    // The tolerance covers one frame of travel, 100 / 50 = 2 units.
    EXPECT_NEAR(p.x, 100.0f, 2.1f);  // one second at 100 along its forward, now world +X
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

TEST_F(FlyingCamera, SpaceKeepsTheHeight) {
    flyer->transform()->SetEulerAngles({-30, 0, 0});  // looking up
    Input::SetScriptedKey(KeyCode::W, true);
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(10);
    EXPECT_NEAR(flyer->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_GT(flyer->transform()->position().z, 1.0f);
}

TEST_F(FlyingCamera, RunningBuildsUpAndIsCapped) {
    Input::SetScriptedKey(KeyCode::W, true);
    Input::SetScriptedKey(KeyCode::LeftShift, true);
    engine.Step(500);  // ten seconds: 250 × totalRun would pass the cap of 1000
    // Measuring starts after the build-up, so the next 50 steps show only the capped speed.
    const float before = flyer->transform()->position().z;
    engine.Step(50);
    EXPECT_NEAR(flyer->transform()->position().z - before, 1000.0f, 1.0f);
}

}  // namespace
