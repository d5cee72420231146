// The campaign's scenes as they are shipped: the title and the intro from their content files, and the
// panels of the city scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/campaign/Final.h"
#include "game/menus/Menugraphicspause.h"
#include "game/player/FPSPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFps = 50.0f;
constexpr float kShieldLifted = 1.0f;  // with the scene's first 1.5 s, past the cycle's 2 s reset
constexpr float kMenuFrozen = 0.3f;    // the pause menu stops time 0.2 s after it opens

class ShippedScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(Resources::ContentPath("scenes/menuinit.json")))
            GTEST_SKIP() << "no content folder with the title scene";
        Input::Reset();
        TouchInput::Reset();
        Application::SetSystemLanguage(SystemLanguage::English);
        Application::SetPersistentDataPath((fs::temp_directory_path() / "deadcity-campaign-tests").string());
        KeyValueStore::Open("");
    }
    void TearDown() override {
        Input::Reset();
        TouchInput::Reset();
        Application::ClearLanguageOverride();
        Time::SetTimeScale(1.0f);
    }

    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

    // A button of the scene, found by the name of its object.
    static Button* ButtonNamed(const char* path) {
        GameObject* object = GameObject::Find(path);
        return object ? object->GetComponent<Button>() : nullptr;
    }

    Engine engine{EngineOptions{.simulatedFps = kFps, .seed = 3}};
};

TEST_F(ShippedScenes, TheTitleLeadsThroughTheIntroIntoTheCity) {
    // The city is stood in for by a marker: its own tests load the real one.
    SceneManager::RegisterScene("sandbox", [] { GameObject::Create("CityMark"); });
    LogCapture capture;
    ASSERT_TRUE(SceneManager::LoadSceneNow("menuinit"));
    engine.Step(1);
    GameObject* campaign = GameObject::Find("Title Canvas/Campaign");
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->GetComponent<Text>()->text, "new game");
    Button* play = ButtonNamed("Title Canvas/Buttons/Play");
    ASSERT_NE(play, nullptr);
    play->Press();
    engine.Step(2);
    ASSERT_EQ(ActiveScene(), "intro");
    Seconds(77.5f);
    EXPECT_EQ(ActiveScene(), "intro");
    Seconds(1.0f);
    EXPECT_EQ(ActiveScene(), "sandbox");
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
}

TEST_F(ShippedScenes, TheTitlesRulesOpenAndClose) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("menuinit"));
    engine.Step(1);
    ButtonNamed("Title Canvas/Buttons/Rules")->Press();
    engine.Step(1);
    GameObject* rules = GameObject::Find("Title Canvas/Rules Panel");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(GameObject::Find("Title Canvas/Buttons"), nullptr);
    ButtonNamed("Title Canvas/Rules Panel/Close")->Press();
    engine.Step(1);
    EXPECT_FALSE(rules->activeSelf());
    EXPECT_NE(GameObject::Find("Title Canvas/Buttons"), nullptr);
}

// The city scene with its panels.
class CityPanels : public ShippedScenes {
  protected:
    void SetUp() override {
        ShippedScenes::SetUp();
        if (IsSkipped()) return;
        // The campaign's radio introduction has been heard, so the first mission starts at once.
        KeyValueStore::SetInt(StoreKeys::kIntroSeen, 1);
        ASSERT_TRUE(SceneManager::LoadSceneNow("sandbox"));
        Seconds(1.5f);
        GameObject* player = GameObject::Find("FPS Player");
        ASSERT_NE(player, nullptr);
        fps = player->GetComponent<FPSPlayer>();
        ASSERT_NE(fps, nullptr);
    }
    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(1);
    }

    FPSPlayer* fps = nullptr;
};

TEST_F(CityPanels, ThePauseKeyOpensThePauseMenuWhichFreezesAndContinueResumes) {
    Press(KeyCode::P);
    GameObject* panel = fps->pausemenu.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(fps->paused);
    Seconds(kMenuFrozen);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    auto* menu = panel->GetComponentInChildren<Menugraphicspause>();
    ASSERT_NE(menu, nullptr);
    menu->Continue();
    engine.Step(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(fps->paused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(CityPanels, DeathOpensTheDeathPanelWhichFreezesTheCity) {
    // The mission cycle shields the player while it resets the city at the start.
    Seconds(kShieldLifted);
    ASSERT_FALSE(fps->invulnerable);
    fps->ApplyDamage(10000.0f);
    Seconds(1.5f);
    GameObject* panel = GameObject::Find("death");
    ASSERT_NE(panel, nullptr);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(GameObject::Find("death/Title")->GetComponent<Text>()->text, "busted");
    EXPECT_TRUE(fps->initmission);
    EXPECT_EQ(GameObject::Find("Pause Button/Pause"), nullptr);
    GameObject::Find("death/Reset")->GetComponent<Button>()->Press();
    engine.Step(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f);
    // The pause button is back, and keeps still for a second so that the tap that reset is not a pause.
    Button* pause = ButtonNamed("Pause Button/Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->interactable());
    Seconds(1.2f);
    EXPECT_TRUE(pause->interactable());
}

}  // namespace
