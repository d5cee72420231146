/*
 * Plays the car test scene from its content file with scripted keys, at 50 simulated steps a
 * second. Each phase holds a key, steps the engine and then checks the seat state or the distance
 * moved, and the next phase carries on from where the last one left the car and player.
 */
#include "game/cars/CarTestUse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/player/FPSPlayer.h"

namespace {

void Hold(KeyCode key, bool down) {
    Input::SetScriptedKey(key, down);
}

// The car test scene as it ships: the player is put at the wheel, drives off through the gears, gets out
// with F beside the car and back in with F.
TEST(CarTestScene, DriveOutAndBackIn) {
    EngineOptions options;
    options.simulatedFps = 50.0f;
    Engine engine(options);
    KeyValueStore::Open("");
    Input::Reset();
    TouchInput::Reset();
    // Created before the scene loads, so errors logged while loading count as well.
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/cartest.json");
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    // 100 steps are 2 s, time for the scene to settle and seat the player; the checks below need
    // that done.
    engine.Step(100);
    GameObject* car = GameObject::Find("Test Car");
    ASSERT_NE(car, nullptr);
    auto* door = car->GetComponent<VCXEnterExitCar>();
    auto* model = car->GetComponent<VCXCarControllerV2>();
    auto* fps = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
    ASSERT_TRUE(door->getincar);
    ASSERT_TRUE(fps->driving);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);

    const Vector3 start = car->transform()->position();
    Hold(KeyCode::W, true);
    engine.Step(8 * 50);
    Hold(KeyCode::W, false);
    EXPECT_GE(model->currentGear, 1);
    EXPECT_GT((car->transform()->position() - start).magnitude(), 50.0f);
    // Six seconds on S and then two with no key, before the player gets out.
    Hold(KeyCode::S, true);
    engine.Step(6 * 50);
    Hold(KeyCode::S, false);
    engine.Step(100);

    // Held for one step only: CarTestUse reacts to the press and not to the key being down, and
    // the release makes the second F below a new press.
    Hold(KeyCode::F, true);
    engine.Step(1);
    Hold(KeyCode::F, false);
    engine.Step(150);
    EXPECT_FALSE(fps->driving);
    GameObject* player = fps->gameObject();
    Vector3 apart = player->transform()->position() - car->transform()->position();
    // Height is dropped so that only the distance along the ground is compared.
    apart.y = 0.0f;
    EXPECT_LT(apart.magnitude(), 7.0f);  // set down from the falling car, 3 to its left

    Hold(KeyCode::F, true);
    engine.Step(1);
    Hold(KeyCode::F, false);
    engine.Step(20);
    EXPECT_TRUE(fps->driving);
    EXPECT_TRUE(door->getincar);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    KeyValueStore::Close();
}

}  // namespace
