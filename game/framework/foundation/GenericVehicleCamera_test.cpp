/*
 * Runs a real vehicle, focus point and camera in an engine with a fixed simulated frame rate and
 * checks pose, distance and type changes. SetUp assembles each object while it is inactive, so the
 * camera already has its vehicle when it starts. Tests of the pose call NormalUpdate(9999) to
 * reach the settled position in one call. Tests of distance and input step whole frames, because
 * those depend on frame time and on how often the physics step runs.
 */
#include "game/framework/foundation/GenericVehicleCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

namespace {

using Type = GenericVehicleCamera::CameraType;

class VehicleFollowCamera : public ::testing::Test {
  protected:
    explicit VehicleFollowCamera(float fps = 50.0f) : engine(EngineOptions{.simulatedFps = fps}) {}

    void SetUp() override {
        Input::Reset();
        GameObject* car = GameObject::Create("Car");
        car->SetActive(false);
        focus = GameObject::Create("CameraFocusPoint");
        focus->transform()->SetParent(car->transform(), false);
        vehicle = car->AddComponent<GenericVehicleController>();
        car->SetActive(true);

        GameObject* cameraObject = GameObject::Create("Vehicle Camera");
        cameraObject->SetActive(false);
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<GenericVehicleCamera>();
        camera->vehicleController = vehicle;
        cameraObject->SetActive(true);
    }
    void TearDown() override {
        // Scripted keys and virtual buttons are set through static calls, not on the fixture's
        // objects, so they are cleared here to keep them out of the next test.
        Input::Reset();
        ZORCrossPlatformInputManager::UnRegisterZORVirtualButton("ChangeCamera");
    }

    // Assumes the default 50 frames per second. Rounding keeps a product just below a whole number
    // from losing a frame.
    void StepSeconds(float seconds) { engine.Step(static_cast<int>(std::lround(seconds * 50.0f))); }

    Engine engine;
    GameObject* focus = nullptr;
    GenericVehicleController* vehicle = nullptr;
    GenericVehicleCamera* camera = nullptr;
};

TEST_F(VehicleFollowCamera, NormalUpdate9999SnapsBehindTheFocusPoint) {
    vehicle->transform()->SetEulerAngles({0, 90, 0});
    vehicle->transform()->SetPosition({10, 0, 5});
    // 9999 times a damping of 9 is far above 1, so yaw and height land at once. finalDistance
    // moves by frame time only, which is why the check below reads the field instead of expecting
    // 12.
    camera->NormalUpdate(9999.0f);
    const Vector3 f = focus->transform()->position();
    const Vector3 c = camera->transform()->position();
    // Facing +X, the camera stands finalDistance back along −X, at the type's height of 2 above the focus.
    EXPECT_NEAR(c.x, f.x - camera->finalDistance, 1e-3f);
    EXPECT_NEAR(c.z, f.z, 1e-3f);
    EXPECT_NEAR(c.y, f.y + 2.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90.0f, 0.1f);
    EXPECT_EQ(camera->target.get(), focus->transform());
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->fieldOfView, 45.0f);
}

TEST_F(VehicleFollowCamera, PullsInAtNinePerSecondBehindAnObstacleAndDriftsBack) {
    // Drifting from 7 to 12 at 9 per second takes under 0.6 s, so the distance has settled by
    // then.
    StepSeconds(2.0f);
    ASSERT_FLOAT_EQ(camera->finalDistance, 12.0f);
    // A wall where the vehicle's camera adapter sits, behind and above it.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 2, -3});
    wall->AddComponent<BoxCollider>();
    // Gives the contact time to register before measuring. Even if the pull began at once, the
    // distance is still about 10.2, so the next 4.5 units end above the minimum of 5 and are not
    // cut short.
    StepSeconds(0.2f);
    const float before = camera->finalDistance;
    StepSeconds(0.5f);
    EXPECT_NEAR(before - camera->finalDistance, 4.5f, 0.2f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(camera->finalDistance, vehicle->minCameraDistance);

    Object::Destroy(wall);
    // Half a second on the adapter's counter and half on the camera's, then back out at the same speed.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(camera->finalDistance, vehicle->minCameraDistance);
    StepSeconds(0.5f);
    // Out again from about one second after the last contact: 0.4 s of drift at 9/s.
    EXPECT_NEAR(camera->finalDistance, 5.0f + 9.0f * 0.4f, 0.4f);
}

TEST_F(VehicleFollowCamera, SpecialFixedKeepsTheNearestDistanceInsteadOfJumping) {
    camera->cameraType = Type::specialFixed;
    // The type's distance of 0 lies below the vehicle's minimum, so the two limits cross on every
    // step. Checking each frame catches a value that alternates between them.
    for (int i = 0; i < 20; ++i) {
        engine.Step(1);
        ASSERT_FLOAT_EQ(camera->finalDistance, vehicle->minCameraDistance) << "frame " << i;
    }
}

TEST_F(VehicleFollowCamera, LateralStandsOnTheTargetsRight) {
    // The car is not turned, so its right is +X and the type's 14 units show up in x alone.
    camera->cameraType = Type::lateral;
    camera->NormalUpdate(9999.0f);
    const Vector3 f = focus->transform()->position();
    const Vector3 c = camera->transform()->position();
    EXPECT_NEAR(c.x, f.x + 14.0f, 1e-3f);
    EXPECT_NEAR(c.z, f.z, 1e-3f);
}

TEST_F(VehicleFollowCamera, VehicleOffsetsAddToTheTypeValues) {
    vehicle->distanceOffset = 3.0f;
    vehicle->minHeightOffset = 1.0f;
    // A factor of 0 moves nothing but still reloads the type values: 12 + 3 = 15 and 2 + 1 = 3.
    camera->NormalUpdate(0.0f);
    EXPECT_FLOAT_EQ(camera->distance, 15.0f);
    EXPECT_FLOAT_EQ(camera->minHeight, 3.0f);
}

TEST_F(VehicleFollowCamera, KeyPressAndButtonReleaseInOneFrameAdvanceTwice) {
    camera->cameraType = Type::flying;
    // A release needs an earlier press, so the button goes down one frame ahead. Release and key
    // press then meet in one frame and move flying, 2, on to extraClose, 4.
    ZORCrossPlatformInputManager::SetButtonDown("ChangeCamera");
    engine.Step(1);
    ZORCrossPlatformInputManager::SetButtonUp("ChangeCamera");
    Input::SetScriptedKey(KeyCode::C, true);
    engine.Step(1);
    EXPECT_EQ(camera->cameraType, Type::extraClose);
    // The key has to be up for a frame before it can count as newly pressed. The next press takes
    // type 4 to 5, which wraps to normal.
    Input::SetScriptedKey(KeyCode::C, false);
    engine.Step(1);
    Input::SetScriptedKey(KeyCode::C, true);
    engine.Step(1);
    EXPECT_EQ(camera->cameraType, Type::normal);
}

// Frames that run two physics steps, or none, still count one press once.
class VehicleCameraStepRates : public VehicleFollowCamera, public ::testing::WithParamInterface<float> {
  protected:
    VehicleCameraStepRates() : VehicleFollowCamera(GetParam()) {}
};

TEST_P(VehicleCameraStepRates, OnePressIsOneCameraChange) {
    engine.Step(3);
    Input::SetScriptedKey(KeyCode::C, true);
    // The key stays down for all six frames but is newly pressed in only one. At 200 frames per
    // second they last 0.03 s, long enough for a physics step to use the press.
    engine.Step(6);
    EXPECT_EQ(camera->cameraType, Type::lateral);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, VehicleCameraStepRates, ::testing::Values(25.0f, 50.0f, 200.0f),
                         [](const auto& info) {
                             // The cast drops the decimals, because GoogleTest does not accept a
                             // dot in a parameter name.
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

}  // namespace
