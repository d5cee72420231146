// The framework's own build list from content: the boot scene brings up the 3D start menu, clicks on its
// buttons choose a level, a detail level and a difficulty, and the level fills with zombies in waves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/BasicCounters.h"
#include "game/framework/combat/ConfigSaver.h"
#include "game/framework/combat/EnemyRespawner.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GeneralEnemy.h"
#include "game/framework/combat/GenericEnemy.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/MenuHandler.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/combat/WaveHandler.h"

namespace {

namespace fs = std::filesystem;
using Difficulty = GenericSceneConfiguration::Difficulty;

// Simulated frames per second, which also turn the waiting times below into frame counts.
constexpr float kFps = 50.0f;

// Runs the real scenes with scripted mouse input. The choices and the wave state are static and
// outlive a scene, so they are set to known values before each test, and the menu choices are put
// back afterwards.
class FrameworkScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved settings from an earlier run could change the menu's choices, so the folder is
        // emptied and the loaded configuration dropped before the boot scene starts.
        fs::remove_all(folder);
        Application::SetPersistentDataPath(folder.string());
        ConfigSaver::Unload();
        GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = 3;
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium;
        GenericSceneConfiguration::PAUSE_MODE = false;
        WaveHandler::WAVE_STATE = WaveHandler::WaveState::loading;
        WaveHandler::ACTUAL_WAVE_INDEX = 0;
        ASSERT_TRUE(SceneManager::LoadBuildSettings(Resources::ContentPath("framework_build.json")));
        ASSERT_TRUE(SceneManager::LoadSceneNow("frameworkboot"));
    }
    void TearDown() override {
        // A test that stops halfway through a click would otherwise leave the button held down for
        // the next one.
        Input::SetScriptedMouseButton(0, false);
        GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = 3;
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium;
        GenericSceneConfiguration::PAUSE_MODE = false;
        ConfigSaver::Unload();
        Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    // Steps until the condition holds or the simulated time is used up; 3 seconds are at most 150
    // frames. The condition is tested before each step and once more after the last, so one that
    // already holds costs no frame.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFps); ++frame) {
            if (done()) return true;
            engine.Step(1);
        }
        return done();
    }
    bool Showing(const char* scene) { return SceneManager::GetActiveScene().name == scene; }
    void Click(const Vector2& at) {
        Input::SetScriptedMousePosition(at);
        Input::SetScriptedMouseButton(0, true);
        // The press needs a frame of its own, or the scene would never see the button down.
        engine.Step(1);
        Input::SetScriptedMouseButton(0, false);
        engine.Step(static_cast<int>(0.6f * kFps));  // past the menu's lock and the buttons' fades
    }
    // A 3D choice, clicked where the menu camera sees it.
    void ClickChoice(const char* name) {
        GameObject* button = GameObject::Find(name);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(button, nullptr) << name;
        // Projected at the moment of the click, so the camera must have come to rest first. The
        // test waits for that after each Continue that moves it.
        const Vector3 at =
            MenuHandler::Singleton->menuCamera->WorldToScreenPoint(button->transform()->position());
        Click(Vector2(at.x, at.y));
    }
    // A screen button, whose position is a fraction of the screen.
    void ClickScreenButton(const char* name) {
        GameObject* button = GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        const Vector3 p = button->transform()->position();
        // For example, a button at x 0.5 on a screen 800 wide is clicked at 400.
        Click(Vector2(p.x * static_cast<float>(Screen::width()), p.y * static_cast<float>(Screen::height())));
    }

    // Named after the running test, so tests run side by side do not delete each other's files.
    fs::path folder = fs::temp_directory_path() /
                      ("deadcity_framework_" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The fixed seed makes random draws repeat from run to run.
    Engine engine{EngineOptions{.simulatedFps = kFps, .seed = 2}};
    LogCapture log;
};

TEST_F(FrameworkScenes, FromTheStartMenuThroughTheChoicesIntoTheWaves) {
    // Both conditions are needed, because the click helpers read the menu camera through the
    // singleton.
    ASSERT_TRUE(StepUntil([&] { return Showing("frameworkmenu") && MenuHandler::Singleton; }, 3.0f));
    engine.Step(static_cast<int>(0.6f * kFps));  // the cover clears
    ClickChoice("MenuButton_SelectedScene_2");
    // The button names count from 0 and the levels from 1, so button 2 selects level 3.
    EXPECT_EQ(MenuHandler::Singleton->selectedLevel, 3);
    ClickScreenButton("MenuButton_Continue");
    ASSERT_EQ(MenuHandler::Singleton->menuState, MenuHandler::MenuState::selectingDetailLevel);
    // The camera slides along x from one group of choices to the next, about 120 units each time.
    // Clicking before it arrives would miss the button.
    ASSERT_TRUE(StepUntil(
        [&] { return MenuHandler::Singleton->menuCamera->transform()->position().x > 119.0f; }, 3.0f));
    ClickChoice("MenuButton_DetailLevel_2");
    EXPECT_EQ(GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL, 2);
    ClickScreenButton("MenuButton_Continue");
    ASSERT_TRUE(StepUntil(
        [&] { return MenuHandler::Singleton->menuCamera->transform()->position().x > 239.0f; }, 3.0f));
    ClickChoice("MenuButton_DifficultyHard");
    EXPECT_EQ(GenericSceneConfiguration::DIFFICULTY_MODE, Difficulty::hard);
    ClickScreenButton("MenuButton_Continue");
    // The first Continue leaves the difficulty choice and the second one starts the level.
    ClickScreenButton("MenuButton_Continue");

    ASSERT_TRUE(StepUntil([&] { return Showing("frameworkwave2"); }, 3.0f));
    // The wave mode covers the level and switches to the second scene of its list, which is this one.
    ASSERT_TRUE(
        StepUntil([&] { return WaveHandler::WAVE_STATE == WaveHandler::WaveState::waitingForNext; }, 3.0f));
    EXPECT_TRUE(Showing("frameworkwave2"));
    engine.Step(2);
    // Quality levels count from 0, so detail level 2 becomes quality 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "detail level 2";
    ASSERT_NE(MainCharacter::Singleton.get(), nullptr);
    ASSERT_NE(MainHUD::Singleton.get(), nullptr);
    std::vector<GenericEnemy*> zombies;
    int brutes = 0;
    for (EnemyRespawner* respawner : Object::FindObjectsOfType<EnemyRespawner>())
        for (const auto& enemy : respawner->enemyList) {
            // The two kinds share a base class and are told apart by their dynamic type. Anything
            // else in the lists would go uncounted.
            if (auto* zombie = dynamic_cast<GenericEnemy*>(enemy.get()))
                zombies.push_back(zombie);
            else if (dynamic_cast<GeneralEnemy*>(enemy.get()))
                ++brutes;
        }
    EXPECT_EQ(zombies.size(), 8u) << "3 + 3 + 2 from its zombie respawners";
    EXPECT_EQ(brutes, 1);
    // The pause before a wave is part of the simulated time, hence the longer limit.
    ASSERT_TRUE(StepUntil([&] { return WaveHandler::WAVE_STATE == WaveHandler::WaveState::inWave; }, 12.0f));
    EXPECT_EQ(MainHUD::Singleton->SecondaryMessage->text, "WAVE 1!");

    // The first wave's zombies come; three kills end it.
    for (int i = 0; i < 3; ++i) {
        GenericEnemy* zombie = zombies[static_cast<size_t>(i)];
        // No weapon is passed, so the hit must work without one. The damage of 150 is meant to
        // kill at once, which the next line checks.
        zombie->GetShooted(nullptr, zombie->transform()->position(), Vector3::zero, 20.0f, 150.0f, "test");
        EXPECT_TRUE(zombie->deadState);
    }
    EXPECT_EQ(MainHUD::Singleton->BasicMessage->text, "YOU HAVE KILLED A ZOMBIE!");
    ASSERT_TRUE(StepUntil([&] { return WaveHandler::ACTUAL_WAVE_INDEX == 1; }, 1.0f));
    // Shows the respawner at work on an enemy that was really killed: its dead state has to clear
    // within the time limit.
    ASSERT_TRUE(StepUntil([&] { return !zombies[0]->deadState; }, 6.0f)) << "the dead come back";
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
}

TEST_F(FrameworkScenes, TheLevelsLoadWithoutComplaint) {
    for (const char* level : {"frameworkwave1", "frameworkwave2", "frameworkwave3"}) {
        // Emptied before each load, so a message counts against the level that caused it.
        log.Clear();
        ASSERT_TRUE(SceneManager::LoadSceneNow(level));
        // A few frames let the start and update code run, as complaints may come from there and
        // not only from loading.
        engine.Step(5);
        EXPECT_EQ(log.Count(LogSeverity::Warning), 0u) << level;
        EXPECT_EQ(log.Count(LogSeverity::Error), 0u) << level;
        EXPECT_NE(MainHUD::Singleton->WaveBG.get(), nullptr) << level;
    }
}

}  // namespace
