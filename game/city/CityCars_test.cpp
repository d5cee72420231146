// The city's parked cars as the game loads them: each drives like the test car, and a player walks up,
// gets in, drives off through the gears with the engine heard and gets out beside the car.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/cars/PlayerCarBuild.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/city/CityContent.h"
#include "game/player/FPSPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFps = 60.0f;

// Each test runs on its own Engine in the sandbox scene, and time moves only when a test steps
// frames, through Seconds, Press or engine.Step.
class CityCars : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so nothing below it runs and the test body is passed
        // over; TearDown still runs.
        if (!fs::exists(Resources::ContentPath("scenes/sandbox.json")))
            GTEST_SKIP() << "no content folder with the city scene";
        // Input and touch state is static and outlives a test, so it is cleared on both sides of
        // each one.
        Input::Reset();
        TouchInput::Reset();
        // The data path must be set before the store opens and the scene loads, so that both see
        // the temp folder.
        Application::SetPersistentDataPath((fs::temp_directory_path() / "deadcity-city-tests").string());
        KeyValueStore::Open("");
        ASSERT_TRUE(SceneManager::LoadSceneNow("sandbox"));
    }
    void TearDown() override {
        Input::Reset();
        TouchInput::Reset();
    }

    // Adding 0.5 before the cast rounds to the nearest frame: 3 seconds give 180.5, cut to 180
    // steps.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    // The key is down for one whole step and up for the next, so a press costs two frames.
    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(1);
    }

    // As a member it is built before SetUp and destroyed after TearDown; the fixed seed keeps runs
    // repeatable.
    Engine engine{EngineOptions{.simulatedFps = kFps, .seed = 5}};
};

TEST_F(CityCars, EveryDrivableCarHasItsWheelsGearsAndChaseCamera) {
    std::vector<std::string> names(std::begin(CityContent::kCarNames), std::end(CityContent::kCarNames));
    // The two mission cars are built apart from the parked row, so they are added by hand.
    names.insert(names.end(), {"flatbedgold", "vanhostages"});
    for (const std::string& name : names) {
        GameObject* car = GameObject::Find(name);
        ASSERT_NE(car, nullptr) << name;
        auto* model = car->GetComponent<VCXCarControllerV2>();
        ASSERT_NE(model, nullptr) << name;
        EXPECT_TRUE(model->FrontLeftWheelCollider && model->FrontRightWheelCollider &&
                    model->RearLeftWheelCollider && model->RearRightWheelCollider)
            << name;
        EXPECT_EQ(model->gearSpeed.size(), static_cast<size_t>(PlayerCarBuild::kGears)) << name;
        EXPECT_EQ(model->engineTorqueCurve.size(), static_cast<size_t>(PlayerCarBuild::kGears)) << name;
        EXPECT_TRUE(model->FrontLeftWheelTransform) << name << ": the visible wheels turn";
        // LinkCarCamera fills this in only when the scene holds a VCXCarCamera.
        EXPECT_TRUE(car->GetComponent<VCXEnterExitCar>()->carCamera) << name;
    }
}

TEST_F(CityCars, ParkedCarsSettleOnTheirWheelsAndStayVisible) {
    Seconds(6.0f);
    for (const char* name : CityContent::kCarNames) {
        GameObject* car = GameObject::Find(name);
        auto* model = car->GetComponent<VCXCarControllerV2>();
        // The two wheels checked are diagonal, so a car tipped to either side or onto either end
        // fails one check.
        EXPECT_TRUE(model->FrontLeftWheelCollider->isGrounded()) << name;
        EXPECT_TRUE(model->RearRightWheelCollider->isGrounded()) << name;
        // Child 0 is the "Body" block that Vehicle makes first; reordering the children there
        // breaks this check.
        EXPECT_TRUE(car->transform()->GetChild(0)->gameObject()->activeSelf()) << name << ": the body shows";
    }
}

// The use action reaches the car through its body collider, as the player's use ray sends it.
TEST_F(CityCars, APlayerGetsInDrivesThroughTheGearsAndGetsOutBeside) {
    // Created before the first step so that the final loop also covers messages from settling and
    // entering.
    LogCapture log;
    Seconds(3.0f);
    GameObject* car = GameObject::Find("sedan");
    auto* model = car->GetComponent<VCXCarControllerV2>();
    auto* fps = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
    ASSERT_NE(fps, nullptr);
    Transform* carModel = car->transform()->Find("CarModel");
    // The message climbs from the CarModel child to the car's root, where VCXEnterExitCar sits,
    // and carries the player's object.
    carModel->gameObject()->SendMessageUpwards("PickUpItem", Ref<Object>(fps->gameObject()));
    Seconds(3.0f);
    ASSERT_TRUE(fps->driving);
    EXPECT_TRUE(model->engineRunning);
    const Vector3 start = car->transform()->position();
    Input::SetScriptedKey(KeyCode::W, true);
    int highest = 0;
    for (int i = 0; i < static_cast<int>(12 * kFps); ++i) {
        engine.Step(1);
        // The peak is kept over all 720 frames, so a later downshift cannot hide a gear that was
        // reached.
        highest = std::max(highest, model->currentGear);
    }
    // Checked while W is still held; the assert also guards the dereference that follows.
    ASSERT_TRUE(model->engineSoundOn);
    EXPECT_TRUE(model->engineSoundOn->isPlaying());
    Input::SetScriptedKey(KeyCode::W, false);
    EXPECT_GE(highest, 2) << "the gearbox changes up under full gas";
    EXPECT_GT(Vector3::Distance(car->transform()->position(), start), 50.0f);
    Input::SetScriptedKey(KeyCode::S, true);
    // Braking ends once speed is 1 or less; the cap of 600 frames keeps a car that never slows
    // from hanging the test.
    for (int i = 0; i < static_cast<int>(10 * kFps) && model->speed > 1.0f; ++i) engine.Step(1);
    Input::SetScriptedKey(KeyCode::S, false);
    Seconds(1.0f);
    Press(KeyCode::F);
    Seconds(3.0f);
    EXPECT_FALSE(fps->driving);
    EXPECT_NE(fps->transform()->parent(), car->transform());
    // Measured from the car's middle, which lies 2.2 from either end of the sedan's 4.4 length.
    EXPECT_LT(Vector3::Distance(fps->transform()->position(), car->transform()->position()), 6.0f);
    for (const LogMessage& m : log.messages()) EXPECT_NE(m.severity, LogSeverity::Error) << m.text;
}

}  // namespace
