/*
 * Drives the display through a simulated engine at a fixed frame rate and checks what a player
 * would see: messages, mission lines, pause menu, scene reloads, crosshair, life and sensitivity
 * sliders. BuildHud and StillCharacter set up the scene in code, and the Hud fixture supplies the
 * engine, a private settings folder and helpers that step frames. Cases change state or script a
 * key, step the engine, then read widgets or statics. As the display finds its widgets in its
 * first frame, a step has to come between building it and using them.
 */
#include "game/framework/combat/MainHUD.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/ConfigSaver.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericCrosshair.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/combat/ZORFirstPersonController.h"
#include "game/framework/foundation/NormalMaterial.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

namespace {

namespace fs = std::filesystem;
using combat::SceneConnector;

// One step is 0.02 s, which is how frame counts in the cases turn into seconds: 50 frames make one
// second.
constexpr float kFps = 50.0f;
constexpr float kDt = 1.0f / kFps;

// A null parent leaves the object at the root of the scene. Passing false to SetParent keeps the
// child's local transform instead of its world one.
GameObject* Child(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    if (parent) child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Leaves out optional groups of widgets, so a case can check how the display copes without them.
struct HudShape {
    bool sliders = true;
    bool missions = true;
};

// The display the framework's levels carry, built in code: the widgets found in the whole scene, then the
// display's own descendants.
MainHUD* BuildHud(HudShape shape = {}) {
    Child(nullptr, "MainCrosshair")->AddComponent<GenericCrosshair>();
    for (const char* name : {"StrokeBG", "BlackBG"}) {
        GameObject* fader = Child(nullptr, name);
        fader->AddComponent<Image>();
        fader->AddComponent<Fadeable>();
    }
    Child(nullptr, "LifeText")->AddComponent<Text>();
    Child(nullptr, "BulletText")->AddComponent<Text>();
    Child(nullptr, "OptionsMenu")->AddComponent<Canvas>();
    GameObject* hud = GameObject::Create("HUD");
    // Kept inactive while it is put together, so that MainHUD wakes only at the SetActive below,
    // when its descendants are in place.
    hud->SetActive(false);
    hud->AddComponent<Canvas>();
    Child(hud, "BasicMessage")->AddComponent<Text>();
    Child(hud, "SecondaryMessage")->AddComponent<Text>();
    GameObject* gauge = Child(hud, "BulletTimeIdentifier");
    gauge->AddComponent<Image>();
    gauge->AddComponent<Fadeable>();
    if (shape.sliders) {
        // The range has to reach the 4.5 that the slider case sets; the value must not be cut
        // short by the maximum.
        Child(hud, "XSensitibitySlider")->AddComponent<Slider>()->maxValue = 10.0f;
        Child(hud, "YSensitibitySlider")->AddComponent<Slider>()->maxValue = 10.0f;
    }
    if (shape.missions) {
        GameObject* container = Child(hud, "MissionsContainer");
        GameObject* description = Child(container, "MissionDescriptionText");
        description->AddComponent<Text>();
        GameObject* backdrop = Child(container, "MissionDescriptionBG");
        backdrop->AddComponent<RawImage>();
        GameObject* start = Child(container, "MissionStartingButton");
        start->AddComponent<Image>();
        GameObject* minimal = Child(container, "MissionMinimalInformationText");
        minimal->AddComponent<Text>();
        GameObject* specific = Child(container, "MisisionSpecificInformationText");
        specific->AddComponent<Text>();
        for (GameObject* widget : {description, backdrop, start, minimal, specific})
            widget->AddComponent<NormalMaterial>();
    }
    auto* display = hud->AddComponent<MainHUD>();
    hud->SetActive(true);
    return display;
}

// A controlled character that stands still: its object is inactive, so only the display reads it.
MainCharacter* StillCharacter() {
    GameObject* body = GameObject::Create("MainCharacter");
    body->SetActive(false);
    auto* character = body->AddComponent<MainCharacter>();
    // Set by hand, because the display finds the character through this handle and the inactive
    // body doesn't run its own start-up.
    MainCharacter::Singleton = character;
    return character;
}

// A fresh engine and settings folder per case; the pause flag and the sensitivities are put back.
class Hud : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(folder);
        Application::SetPersistentDataPath(folder.string());
        // Dropped after the path has moved to the emptied folder, so the next load can't reuse
        // settings held in memory from before.
        ConfigSaver::Unload();
        GenericSceneConfiguration::PAUSE_MODE = false;
    }
    void TearDown() override {
        // Scripted keys, the pause flag and the sensitivities are static state that outlives the
        // fixture, so a case that stops early must not leave them set for the next one in the same
        // process.
        Input::SetScriptedKey(KeyCode::Escape, false);
        Input::SetScriptedKey(KeyCode::R, false);
        GenericSceneConfiguration::PAUSE_MODE = false;
        ZORFirstPersonController::XSENSITIBITY = 2.0f;
        ZORFirstPersonController::YSENSITIBITY = 2.0f;
        ConfigSaver::Unload();
        // The settings are unloaded and the path reset before the folder is deleted.
        Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    // The display after its first frame, when it has found its widgets.
    MainHUD* Built(HudShape shape = {}) {
        MainHUD* hud = BuildHud(shape);
        engine.Step(1);
        return hud;
    }
    // Takes two frames, one with the key down and one with it up. Without the second, another Tap
    // of the same key would show no new press, and the cases that tap Escape twice rely on that.
    void Tap(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(1);
    }
    // The frames (1-based, from now) on which `visible` held, over `frames` frames.
    std::vector<int> VisibleFrames(int frames, const std::function<bool()>& visible) {
        std::vector<int> shown;
        for (int frame = 1; frame <= frames; ++frame) {
            // Steps before sampling, so frame 1 is the state after the first step and not the
            // state at the call.
            engine.Step(1);
            if (visible()) shown.push_back(frame);
        }
        return shown;
    }
    // Runs of consecutive frames, as (first, length).
    static std::vector<std::pair<int, int>> Runs(const std::vector<int>& frames) {
        std::vector<std::pair<int, int>> runs;
        for (int f : frames) {
            // A frame extends the last run when it equals first + length. For {13, 14, 15, 40}: 13
            // opens a run, 14 and 15 extend it to (13, 3), and 40 is not 13 + 3, so it opens (40,
            // 1).
            if (!runs.empty() && runs.back().first + runs.back().second == f)
                ++runs.back().second;
            else
                runs.push_back({f, 1});
        }
        return runs;
    }

    // Cases run side by side in separate processes: one folder each.
    fs::path folder =
        fs::temp_directory_path() /
        ("deadcity_hud_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The simulated rate ties time to steps and not to the wall clock, so timing checks give the
    // same result on a slow machine.
    Engine engine{EngineOptions{.simulatedFps = kFps}};
};

TEST_F(Hud, AOneSecondMessageShowsInTwoQuarterSecondFlashesAfterAQuarterSecond) {
    MainHUD* hud = Built();
    StillCharacter();
    hud->ShowBasicMessage("YOU HAVE KILLED A ZOMBIE!", 1.0f);
    // Watches 100 frames, or 2 s, twice the message's time, so a flash after the end would be
    // caught as an extra run.
    const auto runs = Runs(VisibleFrames(100, [&] { return hud->BasicMessage->enabled(); }));
    ASSERT_EQ(runs.size(), 2u);
    // A quarter second is 12.5 frames and can't fall on a frame boundary, hence a tolerance of
    // 0.03 s, one and a half frames.
    EXPECT_NEAR(runs[0].first * kDt, 0.27f, 0.03f) << "the first flash starts a quarter second in";
    EXPECT_NEAR(runs[0].second * kDt, 0.25f, 0.03f);
    EXPECT_NEAR(runs[1].first * kDt, 0.79f, 0.03f);
    // The last visible frame is first + length - 1; it may be at most one frame past the full
    // second.
    EXPECT_LE((runs[1].first + runs[1].second - 1) * kDt, 1.0f + kDt) << "nothing after its second";
    EXPECT_EQ(hud->BasicMessage->text, "YOU HAVE KILLED A ZOMBIE!");
}

TEST_F(Hud, ANewMessageReplacesTheOldOneWithoutRestartingTheBlink) {
    MainHUD* hud = Built();
    StillCharacter();
    hud->ShowSecondaryMessage("5 seconds left to next wave", 1.0f);
    // 15 frames are 0.30 s, just past the dark first quarter second.
    engine.Step(15);  // into the visible half
    EXPECT_TRUE(hud->SecondaryMessage->enabled());
    hud->ShowSecondaryMessage("4 seconds left to next wave", 1.0f);
    // Now 0.32 s in. Had the second message restarted the blink, the line would be dark again
    // here.
    engine.Step(1);
    EXPECT_TRUE(hud->SecondaryMessage->enabled()) << "the phase runs on";
    EXPECT_EQ(hud->SecondaryMessage->text, "4 seconds left to next wave");
}

TEST_F(Hud, MissionLinesShowAtOnceAndGoAQuarterSecondAfterTheirTime) {
    MainHUD* hud = Built();
    ASSERT_TRUE(hud->missionHUDExists);
    GameObject* line = hud->MisisionSpecificInformationText->gameObject();
    EXPECT_FALSE(line->activeSelf());
    hud->ShowMisisionSpecificInformationText("Well done", 0.5f);
    // 60 frames are 1.2 s, well past the expected end at 0.75 s, so the last visible frame is a
    // real end and not the edge of the window.
    const auto shown = VisibleFrames(60, [&] { return line->activeSelf(); });
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1);
    EXPECT_NEAR(shown.back() * kDt, 0.5f + 0.25f, 0.05f);
    // A single run means that mission lines stay lit and don't blink like the messages.
    EXPECT_EQ(Runs(shown).size(), 1u);
    EXPECT_FALSE(hud->MissionDescriptionText->gameObject()->activeSelf()) << "each line has its own timer";
}

TEST_F(Hud, AMissionLineWithNoTimeNeverShowsWhenHiddenAndGoesWithinAQuarterSecondWhenShowing) {
    MainHUD* hud = Built();
    GameObject* line = hud->MissionMinimalInformationText->gameObject();
    // The line starts hidden, so a call with no time must not bring it up even for one frame.
    hud->ShowMissionMinimalInformationText("", 0.0f);
    EXPECT_TRUE(VisibleFrames(5, [&] { return line->activeSelf(); }).empty());

    hud->ShowMissionMinimalInformationText("300$ left!", 2.0f);
    // 0.6 s into a 2 s line, so it is still showing when the next call cuts it short.
    engine.Step(30);
    ASSERT_TRUE(line->activeSelf());
    hud->ShowMissionMinimalInformationText("", 0.0f);
    const auto shown = VisibleFrames(20, [&] { return line->activeSelf(); });
    // 13 frames are 0.26 s, a quarter second rounded up to a whole frame.
    EXPECT_LE(shown.size(), 13u);
}

TEST_F(Hud, EscapeTwicePausesThenGoesToTheMenuUnpaused) {
    MainHUD* hud = Built();
    GameObject* connectorObject = GameObject::Create("SceneConnector");
    connectorObject->SetActive(false);  // a connector that only records what it is asked
    auto* connector = connectorObject->AddComponent<SceneConnector>();
    // Any value other than the menu's index would do; it makes the change checked at the end
    // visible.
    connector->actualLevel = 3;
    SceneConnector::Singleton = connector;
    engine.Step(1);
    EXPECT_FALSE(hud->OptionsMenu->activeSelf());

    // The first press only pauses and opens the menu; the connector must not have been asked for a
    // level yet.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(GenericSceneConfiguration::PAUSE_MODE);
    EXPECT_TRUE(hud->OptionsMenu->activeSelf());
    EXPECT_FALSE(connector->levelToLoad);

    // Leaving has to clear the pause flag as well, or the menu scene would begin paused.
    Tap(KeyCode::Escape);
    EXPECT_FALSE(GenericSceneConfiguration::PAUSE_MODE);
    EXPECT_FALSE(hud->OptionsMenu->activeSelf());
    EXPECT_TRUE(connector->levelToLoad);
    EXPECT_EQ(connector->actualLevel, SceneConnector::kMenuIndex);
}

TEST_F(Hud, ThePauseMenusButtonsContinueOrGoBackToTheMenu) {
    // No connector is created here, so going back to the menu shows up as the log note and the
    // cleared pause flag, with no scene change.
    Built();
    LogCapture log;
    Tap(KeyCode::Escape);
    ASSERT_TRUE(GenericSceneConfiguration::PAUSE_MODE);
    ZORCrossPlatformInputManager::SetButtonUp("ContinueToGame");  // what its canvas button does
    engine.Step(2);
    EXPECT_FALSE(GenericSceneConfiguration::PAUSE_MODE);
    EXPECT_TRUE(log.Contains("ContinueToGame"));
    // Pauses again, since the first button has already resumed the game.
    Tap(KeyCode::Escape);
    ZORCrossPlatformInputManager::SetButtonUp("BackToMenu");
    engine.Step(2);
    EXPECT_FALSE(GenericSceneConfiguration::PAUSE_MODE);
    EXPECT_TRUE(log.Contains("BackToMenu"));
    EXPECT_TRUE(log.Contains("NOTE: There is no SceneConnector"));
}

TEST_F(Hud, BackToTheMenuWithoutAConnectorStaysAndUnpauses) {
    Built();
    LogCapture log;
    Tap(KeyCode::Escape);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(GenericSceneConfiguration::PAUSE_MODE);
    EXPECT_TRUE(log.Contains(LogSeverity::Info, "NOTE: There is no SceneConnector"));
}

TEST_F(Hud, ReloadGoesToTheSceneShowingEvenWhenTheConnectorLoadedAnother) {
    // The wave mode loads its scenes by name, so the connector's own index still names the first wave.
    SceneManager::RegisterScene("hud_boot", [] {});
    SceneManager::RegisterScene("hud_menu", [] {});
    SceneManager::RegisterScene("hud_wave_a", [] {});
    SceneManager::RegisterScene("hud_wave_b", [] { BuildHud(); });
    // The order gives the build indices: boot 0, menu 1, wave_a 2, wave_b 3.
    SceneManager::SetBuildScenes({"hud_boot", "hud_menu", "hud_wave_a", "hud_wave_b"});
    ASSERT_TRUE(SceneManager::LoadSceneNow("hud_wave_b"));
    GameObject* connectorObject = GameObject::Create("SceneConnector");
    connectorObject->SetActive(false);
    auto* connector = connectorObject->AddComponent<SceneConnector>();
    // Deliberately stale: index 2 is wave_a while wave_b is showing. A reload that trusted this
    // number would ask for the wrong wave, so the case expects it to become 3.
    connector->actualLevel = 2;
    SceneConnector::Singleton = connector;
    engine.Step(1);
    Tap(KeyCode::R);
    EXPECT_TRUE(connector->levelToLoad);
    EXPECT_EQ(connector->actualLevel, 3) << "the wave showing, not the one the connector loaded";
}

TEST_F(Hud, ReloadWithoutAConnectorLoadsTheActiveSceneByName) {
    int built = 0;
    // Counts how often the scene is built: 1 after the first load, 2 once R has reloaded it.
    SceneManager::RegisterScene("hud_alone", [&] {
        ++built;
        BuildHud();
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("hud_alone"));
    engine.Step(1);
    Tap(KeyCode::R);
    EXPECT_EQ(built, 2);
}

// The name becomes the suffix of the generated test, so it has to be unique and made of characters
// that a test name allows.
struct AutoReloadCase {
    const char* name;
    bool autoReload;
    int reloadsWithinFiveSeconds;
};

class HudAutoReload : public Hud, public ::testing::WithParamInterface<AutoReloadCase> {};

TEST_P(HudAutoReload, TheSceneReloadsAboutFourSecondsAfterDeathOnlyWhenAsked) {
    int built = 0;
    float reloadedAt = -1.0f;
    MainCharacter* character = nullptr;
    SceneManager::RegisterScene("hud_death", [&] {
        // The second build notes the time and leaves the scene empty, so no display is there to
        // trigger another reload during the remaining frames.
        if (++built > 1) {
            reloadedAt = static_cast<float>(Time::frameCount()) * kDt;
            return;
        }
        BuildHud();
        character = StillCharacter();
        character->autoReloadSceneOnDead = GetParam().autoReload;
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("hud_death"));
    // Lets the display find its widgets and settle before the death, so the measured delay starts
    // from a running scene.
    engine.Step(5);
    character->deadState = true;
    const float deathAt = static_cast<float>(Time::frameCount()) * kDt;
    // 250 frames, one second more than the expected delay, so a reload at four seconds fits in and
    // its absence in the other case means something.
    engine.Step(static_cast<int>(5.0f * kFps));
    // Subtracts the initial load, which also counted as a build.
    EXPECT_EQ(built - 1, GetParam().reloadsWithinFiveSeconds);
    if (GetParam().reloadsWithinFiveSeconds > 0) {
        // The tolerance of 0.1 s is five frames.
        EXPECT_NEAR(reloadedAt - deathAt, 4.0f, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Death, HudAutoReload,
                         ::testing::Values(AutoReloadCase{"AutoReload", true, 1},
                                           AutoReloadCase{"NoAutoReload", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hud, TheCrosshairHidesWhileAimingInFirstPersonAndWhenNotAllowed) {
    MainHUD* hud = Built();
    MainCharacter* character = StillCharacter();
    GameObject* crosshair = hud->MainCrosshair->gameObject();
    engine.Step(1);
    EXPECT_TRUE(crosshair->activeSelf());
    character->aimEnabled = true;
    engine.Step(1);
    EXPECT_FALSE(crosshair->activeSelf());
    // Aiming is turned off again first, so the second hiding can come only from the crosshair
    // being disallowed.
    character->aimEnabled = false;
    hud->SetCrosshairAllowed(false);
    engine.Step(1);
    EXPECT_FALSE(crosshair->activeSelf());
}

TEST_F(Hud, LifeAmmunitionHitFlashAndGauge) {
    MainHUD* hud = Built();
    MainCharacter* character = StillCharacter();
    // Rounding would give 58, so this value tells truncation from rounding.
    character->life = 57.9f;
    // A power of 50 is expected as a fading of 0.5, so the gauge is full at 100.
    character->bulletTimePower = 50.0f;
    engine.Step(1);
    EXPECT_EQ(hud->LifeText->text, "57") << "truncated";
    EXPECT_EQ(hud->BulletText->text, "0/0") << "no weapon in hand";
    EXPECT_FLOAT_EQ(hud->BulletTimeIdentifier->GetFading(), 0.5f);
    // Read back without a step in between: the flash has to be at full as soon as the call
    // returns.
    hud->NewStrike();
    EXPECT_FLOAT_EQ(hud->StrokeBG->GetFading(), 1.0f);
    // 26 frames: the 25 of the half second plus one, so that rounding in the summed frame times
    // can't leave a trace of the flash.
    engine.Step(static_cast<int>(0.5f * kFps) + 1);
    EXPECT_FLOAT_EQ(hud->StrokeBG->GetFading(), 0.0f) << "a hit clears in half a second";
    character->deadState = true;
    engine.Step(static_cast<int>(0.5f * kFps) + 1);
    EXPECT_FLOAT_EQ(hud->StrokeBG->GetFading(), 1.0f) << "death leaves the flash at full";
}

TEST_F(Hud, ASliderChangeReachesTheControllerAndTheSettingsFile) {
    MainHUD* hud = Built();
    StillCharacter();
    engine.Step(1);
    hud->XSensitibitySlider->SetValue(4.5f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(ZORFirstPersonController::XSENSITIBITY, 4.5f);
    EXPECT_FLOAT_EQ(ConfigSaver::Singleton->parameters.actualXSensitibity, 4.5f);
    // Forces the next load to read from disk; otherwise the check would only see the value still
    // in memory.
    ConfigSaver::Unload();
    ConfigSaver::LoadIfNotExists();
    EXPECT_FLOAT_EQ(ConfigSaver::Singleton->parameters.actualXSensitibity, 4.5f) << "written to the file";
}

TEST_F(Hud, ADisplayWithoutSlidersKeepsTheStoredSensitivities) {
    Built(HudShape{.sliders = false});
    StillCharacter();
    // Taken before the extra steps, so a missing slider read as zero would show up as a changed
    // value.
    const float stored = ConfigSaver::Singleton->parameters.actualXSensitibity;
    engine.Step(3);
    EXPECT_FLOAT_EQ(ZORFirstPersonController::XSENSITIBITY, stored);
    EXPECT_FLOAT_EQ(ConfigSaver::Singleton->parameters.actualXSensitibity, stored);
}

TEST_F(Hud, MissingRequiredWidgetsAreNamedAndTheRestWorks) {
    LogCapture log;
    GameObject* hudObject = GameObject::Create("HUD");
    hudObject->SetActive(false);
    // The only widget provided. The crosshair and hit flash are left out to provoke the warnings,
    // and the mission lines to check that their flag stays false.
    Child(hudObject, "BasicMessage")->AddComponent<Text>();
    auto* hud = hudObject->AddComponent<MainHUD>();
    hudObject->SetActive(true);
    StillCharacter();
    hud->ShowBasicMessage("LIFE RESTORED!", 2.0f);
    // 0.30 s, past the dark first quarter second.
    engine.Step(15);  // into the visible half of the first blink
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "MainCrosshair"));
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "StrokeBG"));
    EXPECT_TRUE(hud->BasicMessage->enabled());
    EXPECT_FALSE(hud->missionHUDExists);
}

}  // namespace
