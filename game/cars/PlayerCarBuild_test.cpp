// The city's player cars as the shared build equips them: a hard stop leaves skid marks on the road.
#include "game/cars/PlayerCarBuild.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXSkidmarks.h"
#include "game/cars/VCXWheelCollider.h"
#include "game/player/FPSPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFps = 60.0f;

// Each test gets a fresh engine, stepped at a fixed 60 frames per second with a fixed seed so that
// runs repeat.
class CitySkids : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without the content folder the tests are skipped rather than failed; TearDown still
        // runs.
        if (!fs::exists(Resources::ContentPath("scenes/sandbox.json")))
            GTEST_SKIP() << "no content folder with the city scene";
        Input::Reset();
        TouchInput::Reset();
        // Keeps stored data in a temporary folder of its own.
        Application::SetPersistentDataPath((fs::temp_directory_path() / "deadcity-skid-tests").string());
        KeyValueStore::Open("");
        ASSERT_TRUE(SceneManager::LoadSceneNow("sandbox"));
    }
    void TearDown() override {
        Input::Reset();
        TouchInput::Reset();
    }
    // Rounds to the nearest whole frame: 3 seconds is 180 steps.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine{EngineOptions{.simulatedFps = kFps, .seed = 9}};
};

TEST_F(CitySkids, EveryWheelOfTheCarsFeedsTheSkidMarks) {
    auto* car = GameObject::Find("sedan")->GetComponent<VCXCarControllerV2>();
    for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider,
                              car->RearLeftWheelCollider, car->RearRightWheelCollider})
        EXPECT_NE(wheel->GetComponent<VCXWheelCollider>(), nullptr);
    // The feeders need this mesh to lay their marks into.
    ASSERT_NE(Object::FindObjectOfType<VCXSkidmarks>(), nullptr);
}

TEST_F(CitySkids, AHardStopWithTheHandbrakeMarksTheRoad) {
    Seconds(3.0f);
    GameObject* car = GameObject::Find("sedan");
    auto* model = car->GetComponent<VCXCarControllerV2>();
    auto* fps = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
    // Puts the player in the car: the message starts at the CarModel child and climbs through its
    // parents, carrying the player object. The check on `driving` below confirms that it took
    // effect.
    car->transform()
        ->Find("CarModel")
        ->gameObject()
        ->SendMessageUpwards("PickUpItem", Ref<Object>(fps->gameObject()));
    Seconds(3.0f);
    ASSERT_TRUE(fps->driving);
    auto* marks = Object::FindObjectOfType<VCXSkidmarks>();
    Input::SetScriptedKey(KeyCode::W, true);
    // Gives up after 8 * 60 = 480 steps, so a car that never reaches 50 fails the check below
    // instead of looping for ever.
    for (int i = 0; i < static_cast<int>(8 * kFps) && model->speed < 50.0f; ++i) engine.Step(1);
    Input::SetScriptedKey(KeyCode::W, false);
    ASSERT_GE(model->speed, 50.0f);
    // Counted just before braking, because driving off may already have left marks.
    const int before = marks->numMarks;
    Input::SetScriptedKey(KeyCode::Space, true);
    Seconds(1.0f);
    Input::SetScriptedKey(KeyCode::Space, false);
    // Asks for more than ten new marks in one second, so a stray mark or two does not pass.
    EXPECT_GT(marks->numMarks, before + 10);
    EXPECT_GT(marks->GetComponent<MeshFilter>()->sharedMesh->vertexCount(), 0);
}

}  // namespace
