// Wave mode: the order of scenes, the countdown, kills per wave, the closing phase and an empty list.
#include "game/framework/combat/WaveHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/BasicCounters.h"
#include "game/framework/combat/ConfigSaver.h"
#include "game/framework/combat/EnemyRespawner.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/MainHUD.h"

namespace {

namespace fs = std::filesystem;
using State = WaveHandler::WaveState;

// Every simulated frame lasts 0.02 seconds, so the tests turn seconds into steps by multiplying
// with this rate.
constexpr float kFps = 50.0f;

// Settings copied onto the handler of a registered scene. With the defaults a scene has one wave
// after a one second countdown, and the empty kill list ends up asking for one kill.
struct WaveSetup {
    std::vector<std::string> scenes;
    int waves = 1;
    float timeBetweenWaves = 1.0f;
    std::vector<int> kills = {};
};

// Each wave scene carries a display with its wave backdrop and second line, a respawner for wave 1 (from 0)
// and a wave handler; only the first handler stays.
class Waves : public ::testing::Test {
  protected:
    // The handler's state, wave index and singleton are static and outlive a test, so each test
    // puts them back before it loads a scene.
    void SetUp() override {
        fs::remove_all(folder);
        Application::SetPersistentDataPath(folder.string());
        ConfigSaver::Unload();
        WaveHandler::Singleton = nullptr;
        WaveHandler::WAVE_STATE = State::loading;
        WaveHandler::ACTUAL_WAVE_INDEX = 0;
    }
    void TearDown() override {
        // The kept handler survives scene loads, so it is destroyed by hand here, while the engine
        // member still exists.
        if (WaveHandler::Singleton) Object::DestroyImmediate(WaveHandler::Singleton->gameObject());
        WaveHandler::Singleton = nullptr;
        ConfigSaver::Unload();
        Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    void Register(const std::string& name, const WaveSetup& setup) {
        // The callback runs at each load of the scene, not at registration, hence the copies of
        // the name and the setup. It logs the name first, so `loaded` shows the order of scenes,
        // repeats included.
        SceneManager::RegisterScene(name, [this, name, setup] {
            loaded.push_back(name);
            GameObject* backdrop = GameObject::Create("WaveBG");
            backdrop->AddComponent<Image>();
            backdrop->AddComponent<Fadeable>();
            GameObject* hud = GameObject::Create("HUD");
            // The display is inactive until its text line hangs below it, so the line is already
            // there when MainHUD becomes active. The respawner and the handler get their fields in
            // the same way.
            hud->SetActive(false);
            GameObject* line = GameObject::Create("SecondaryMessage");
            line->transform()->SetParent(hud->transform(), false);
            line->AddComponent<Text>();
            hud->AddComponent<MainHUD>();
            hud->SetActive(true);
            GameObject* spawner = GameObject::Create("Respawner");
            spawner->SetActive(false);
            // Wave indices count from 0, so the range 1 to 1 means the second wave alone.
            spawner->AddComponent<EnemyRespawner>()->waveIndexRange = Vector2(1.0f, 1.0f);
            spawner->SetActive(true);
            GameObject* handler = GameObject::Create("WaveHandler");
            handler->SetActive(false);
            auto* waves = handler->AddComponent<WaveHandler>();
            waves->waveSceneList = setup.scenes;
            waves->waveNumber = setup.waves;
            waves->timeBetweenWaves = setup.timeBetweenWaves;
            waves->minEnemiesToKillPerWaveList = setup.kills;
            handler->SetActive(true);
        });
    }
    // Loads the scene at once and runs one frame, after which the handler has already padded its
    // kill list.
    void Start(const std::string& first) {
        ASSERT_TRUE(SceneManager::LoadSceneNow(first));
        engine.Step(1);
    }
    // Steps until the state is `state`, at most `seconds`; false when it never came.
    bool StepUntil(State state, float seconds) {
        // The state is tested before each step, so a state already reached costs no frame. Five
        // seconds allow 250 steps, and the test after the loop covers the last of them.
        for (int frame = 0; frame < static_cast<int>(seconds * kFps); ++frame) {
            if (WaveHandler::WAVE_STATE == state) return true;
            engine.Step(1);
        }
        return WaveHandler::WAVE_STATE == state;
    }
    // Goes through the singleton on each call, so after a scene change it reads the display that
    // is live then.
    std::string SecondLine() const { return MainHUD::Singleton->SecondaryMessage->text; }

    fs::path folder =
        fs::temp_directory_path() /
        ("deadcity_waves_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Engine engine{EngineOptions{.simulatedFps = kFps}};
    std::vector<std::string> loaded;
};

// The first scene is loaded by the test itself, so the handler's own first change goes to the
// second entry. Four cycles make four changes: b, c, then round to a, and b again.
TEST_F(Waves, AListOfThreePlaysTheSecondThirdFirstSecond) {
    const WaveSetup setup{.scenes = {"wave_a", "wave_b", "wave_c"}};
    for (const auto& name : setup.scenes) Register(name, setup);
    Start("wave_a");
    for (int cycle = 0; cycle < 4; ++cycle) {
        ASSERT_TRUE(StepUntil(State::inWave, 5.0f)) << "cycle " << cycle;
        ++BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE;
        // Six seconds leave room for the closing phase, which lasts kFinalTime, 4 seconds.
        ASSERT_TRUE(StepUntil(State::loading, 6.0f));
    }
    // The state turns to loading at the scene change, so two more frames let the new scene arrive
    // and its extra handler go.
    engine.Step(2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"wave_a", "wave_b", "wave_c", "wave_a", "wave_b"}));
    EXPECT_EQ(Object::FindObjectsOfType<WaveHandler>().size(), 1u) << "later handlers remove themselves";
}

TEST_F(Waves, TheCountdownRunsFromItsFullTimeToZero) {
    const WaveSetup setup{.scenes = {"count_a", "count_b"}, .timeBetweenWaves = 30.0f};
    for (const auto& name : setup.scenes) Register(name, setup);
    Start("count_a");
    ASSERT_TRUE(StepUntil(State::waitingForNext, 2.0f));
    std::vector<std::string> lines;
    while (WaveHandler::WAVE_STATE == State::waitingForNext && lines.size() < 2000) {
        engine.Step(1);
        const std::string line = SecondLine();
        if (line.find("seconds left") == std::string::npos) continue;
        // A line stays the same for about 50 frames, so only changes are collected.
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    // Both ends are shown: 30 down to 0 makes 31 different lines.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines.front(), "30 seconds left to next wave");
    EXPECT_EQ(lines[lines.size() - 1], "0 seconds left to next wave");
    // The step that ended the loop also entered the wave, so its message has already replaced the
    // countdown.
    EXPECT_EQ(SecondLine(), "WAVE 1!");
}

// Two targets for four waves: {3, 2} is filled up to {3, 2, 1, 1}, while targets that were given
// stay as they are.
TEST_F(Waves, KillTargetsArePaddedWithOnesAndCountOnlyWithinTheWave) {
    const WaveSetup setup{.scenes = {"kill_a", "kill_b"}, .waves = 4, .kills = {3, 2}};
    for (const auto& name : setup.scenes) Register(name, setup);
    Start("kill_a");
    EXPECT_EQ(WaveHandler::Singleton->minEnemiesToKillPerWaveList, (std::vector<int>{3, 2, 1, 1}));
    ASSERT_TRUE(StepUntil(State::waitingForNext, 2.0f));
    BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 5;  // during the countdown: does not count
    ASSERT_TRUE(StepUntil(State::inWave, 3.0f));
    // Had the five kills been carried over, they would exceed the target of three and end the wave
    // within these steps.
    engine.Step(5);
    EXPECT_EQ(WaveHandler::WAVE_STATE, State::inWave);
    BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 2;
    engine.Step(5);
    EXPECT_EQ(WaveHandler::WAVE_STATE, State::inWave) << "wave 1 needs three";
    BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 3;
    engine.Step(2);
    EXPECT_EQ(SecondLine(), "WAVE 1 FINISHED!");
    // The index has already moved on to the next wave while the message still names the one just
    // finished.
    EXPECT_EQ(WaveHandler::ACTUAL_WAVE_INDEX, 1);
}

TEST_F(Waves, OnlyTheRespawnersOfTheWaveAreLetLoose) {
    const WaveSetup setup{.scenes = {"loose_a", "loose_b"}, .waves = 2};
    for (const auto& name : setup.scenes) Register(name, setup);
    Start("loose_a");
    ASSERT_TRUE(StepUntil(State::inWave, 3.0f));
    // One step beyond the state change lets the handler act in the new state before the flag is
    // read.
    engine.Step(1);
    // Both waves are played in the same scene, so this pointer stays good for the whole test.
    auto* respawner = Object::FindObjectOfType<EnemyRespawner>();
    EXPECT_FALSE(respawner->allowRespawn) << "its range is the second wave";
    ++BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE;
    ASSERT_TRUE(StepUntil(State::waitingForNext, 1.0f));
    engine.Step(1);
    EXPECT_FALSE(respawner->allowRespawn) << "between waves every respawner is passive";
    ASSERT_TRUE(StepUntil(State::inWave, 3.0f));
    engine.Step(1);
    EXPECT_TRUE(respawner->allowRespawn);
}

// With a single wave, the first kill leads straight to the final state. The checks fall at about 1
// second and 2.5 seconds, on either side of kChallengeMessageFrom (2) and before kFinalTime (4).
TEST_F(Waves, AfterTheLastWaveTheChallengeMessageThenTheNextScene) {
    const WaveSetup setup{.scenes = {"last_a", "last_b"}};
    for (const auto& name : setup.scenes) Register(name, setup);
    Start("last_a");
    ASSERT_TRUE(StepUntil(State::inWave, 3.0f));
    ++BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE;
    ASSERT_TRUE(StepUntil(State::final, 1.0f));
    engine.Step(static_cast<int>(1.0f * kFps));
    EXPECT_NE(SecondLine(), "NEW CHALLENGE ACCEPTED!") << "not in the first two seconds";
    engine.Step(static_cast<int>(1.5f * kFps));
    EXPECT_EQ(SecondLine(), "NEW CHALLENGE ACCEPTED!");
    EXPECT_TRUE(StepUntil(State::loading, 2.0f));
}

TEST_F(Waves, AnEmptySceneListReplaysTheWavesInTheSameScene) {
    // Capturing starts before the scene loads, so a warning from the handler's first frame is
    // caught too.
    LogCapture log;
    const WaveSetup setup{.scenes = {}};
    Register("alone", setup);
    Start("alone");
    ASSERT_TRUE(StepUntil(State::waitingForNext, 2.0f));
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "waveSceneList is empty"));
    ASSERT_TRUE(StepUntil(State::inWave, 3.0f));
    // The wave has begun although there is no scene to move on to, and the scene was loaded just
    // once.
    EXPECT_EQ(loaded, (std::vector<std::string>{"alone"}));
}

}  // namespace
