/*
 * Tests the campaign panels on a small hand-built set of objects instead of the city scene.
 * PanelRig builds the player, then the director, and each test adds the panels it needs, shows
 * them by switching their objects on and steps the engine at 60 frames a second. Most result tests
 * let the panel settle first, then press a button by calling its method and read flags, texts and
 * stored values. Parameterized fixtures repeat a test across languages, advertisement results, and
 * the on-foot and driving controls.
 */
#include "game/campaign/Final.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Advertisement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/campaign/Missions.h"
#include "game/menus/DinosaurCount.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"
#include "game/player/HealthText.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCheckWindow = 1.1f;      // longer than the mission check's wait before its first test
constexpr float kCarRepairWindow = 4.5f;  // longer than the wait before a reset car is repaired

// Rounds to the nearest frame, so 0.15 s is 9 frames and 0.3 s is 18 in spite of float error.
int Frames(float seconds) {
    return static_cast<int>(seconds / kFrame + 0.5f);
}

// A city cut down to what the panels touch: the player with its life bar, health text, weapons and
// on-screen controls, the director with its registry and a car, and one panel of each kind. The
// companions are kept switched off, so only the panels run their hooks.
class PanelRig : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        Application::SetSystemLanguage(SystemLanguage::English);
        Advertisement::SetForcedResult(std::nullopt);
        // The player comes first, since BuildDirector stores the director in fps.
        BuildPlayer();
        BuildDirector();
    }
    // Advertisement result, language and time scale are set through static calls and would reach
    // the next test. A result panel in particular leaves the scale at 0.
    void TearDown() override {
        Advertisement::SetForcedResult(std::nullopt);
        Application::ClearLanguageOverride();
        Time::SetTimeScale(1.0f);
    }

    template <typename T>
    static T* AddSwitchedOff(GameObject* object) {
        T* component = object->AddComponent<T>();
        component->SetEnabled(false);
        return component;
    }

    static Text* NewText(const char* name) { return GameObject::Create(name)->AddComponent<Text>(); }

    void BuildPlayer() {
        GameObject* player = GameObject::Create("FPS Player");
        fps = AddSwitchedOff<FPSPlayer>(player);
        GameObject* bar = GameObject::Create("LifeBar");
        GameObject* fill = GameObject::Create("LifeFill");
        fill->transform()->SetParent(bar->transform(), false);
        lifeFill = fill->AddComponent<Image>();
        // Starts empty, so a full bar later shows that the healing wrote it.
        lifeFill->SetFillAmount(0.0f);
        fps->lifeplayerbar = bar;
        health = AddSwitchedOff<HealthText>(GameObject::Create("HealthHud"));
        fps->HealthText = health;
        weapons = AddSwitchedOff<PlayerWeapons>(GameObject::Create("Weapons"));
        grenadeButton = GameObject::Create("grenadetouch");
        // Starts hidden, so finding it shown after the settling proves that the panel brought it
        // back.
        grenadeButton->SetActive(false);
        weapons->grenadetouch = grenadeButton;
        fps->PlayerWeaponsComponent = weapons;
        fps->cf2obj = GameObject::Create("TouchControls");
        fps->canvasdriving = GameObject::Create("VCXCanvas");
        fps->canvasdriving->SetActive(false);
        fps->begin = GameObject::Create("begin");
        fps->begin->SetActive(false);
        pauseButton = GameObject::Create("PauseButton");
    }

    // ammo is the reserve and loaded the magazine; the save adds the two for firearms.
    WeaponBehavior* Weapon(const char* name, int ammo, int loaded) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* weapon = object->AddComponent<WeaponBehavior>();
        weapon->ammo = ammo;
        weapon->bulletsLeft = loaded;
        return weapon;
    }

    // Missions and DinosaurCount sit on the same object because the panel reads both from its
    // Dinocounter link.
    void BuildDirector() {
        director = GameObject::Create("DinoCounter");
        missions = AddSwitchedOff<Missions>(director);
        auto* registry = director->AddComponent<DinosaurCount>();
        // Each pair gives a sum the save test can check: 15, 50, 30, 30 and 4. The M4 has an empty
        // reserve, so its 30 come from the magazine alone.
        registry->Shotgun = Weapon("Shotgun", 11, 4)->gameObject();
        registry->MP5 = Weapon("MP5", 20, 30)->gameObject();
        registry->AK47 = Weapon("AK47", 5, 25)->gameObject();
        registry->MP4 = Weapon("MP4", 0, 30)->gameObject();
        registry->Sniper = Weapon("Sniper", 3, 1)->gameObject();
        grenades = Weapon("FragGrenade", 4, 1);
        registry->FragGrenade = grenades->gameObject();
        GameObject* car = GameObject::Create("buggy");
        car->SetActive(false);
        buggy = car->AddComponent<ExplosiveObject>();
        buggy->initialhitpoints = 300.0f;
        // Damaged well below its 300 hit points, so that a repair can be seen.
        buggy->hitPoints = 20.0f;
        missions->buggy = buggy;
        missions->hacktext = NewText("hacktext");
        missions->objectives = NewText("objectives");
        missions->mission = 3;
        // The number as it stands after a win, already advanced: the mission just won is 7.
        missions->realmission = 8;
        missions->money = 1000;
        fps->missionobj = director;
    }

    // A panel, switched off as the scene holds it until the checks or the player show it.
    Final* Panel(const char* name) {
        GameObject* object = GameObject::Create(name);
        // Switched off before the component is added, so OnEnable waits until a test shows the
        // panel with its links filled.
        object->SetActive(false);
        Final* panel = object->AddComponent<Final>();
        panel->fps = fps;
        panel->playerObj = fps->gameObject();
        // dino and the director are left unset on purpose: the panel has to find them through this
        // link when it opens.
        panel->Dinocounter = director;
        // All panels of a test share this button, as one panel hides it and an action brings it
        // back.
        panel->pause = pauseButton;
        panel->texttitle = NewText("texttitle");
        GameObject* button = GameObject::Create("next");
        panel->buttonobj = button->AddComponent<Button>();
        panel->losebuttonwatch = GameObject::Create("watch");
        return panel;
    }

    Final* WinPanel() {
        Final* panel = Panel("win");
        panel->win = true;
        panel->missionnumber = NewText("missionnumber");
        panel->moneynumber = NewText("moneynumber");
        panel->nexttext = NewText("nexttext");
        return panel;
    }

    Final* DeathPanel() {
        Final* panel = Panel("death");
        // This link is what makes the panel a death panel; lose2 stays false.
        panel->time = GameObject::Create("time");
        panel->watchtext = NewText("watchtext");
        panel->continuetext = NewText("continuetext");
        panel->resetlosetext = NewText("resetlosetext");
        return panel;
    }

    Final* PausePanel() {
        Final* panel = Panel("pause");
        panel->pausebool = true;
        panel->pausetext = NewText("pausetext");
        panel->continue2text = NewText("continue2text");
        panel->resettext = NewText("resettext");
        panel->backtext = NewText("backtext");
        return panel;
    }

    // Shows a result panel as the checks do and lets it settle.
    void OpenAndSettle(Final* panel) {
        panel->gameObject()->SetActive(true);
        // 18 frames, well past the 12 that the two settling waits take.
        engine.Step(Frames(0.3f));
    }

    // The rate has to match kFrame, or Frames would turn seconds into the wrong number of steps.
    Engine engine{EngineOptions{.simulatedFps = 60.0f}};
    FPSPlayer* fps = nullptr;
    Image* lifeFill = nullptr;
    HealthText* health = nullptr;
    PlayerWeapons* weapons = nullptr;
    GameObject* grenadeButton = nullptr;
    GameObject* pauseButton = nullptr;
    GameObject* director = nullptr;
    Missions* missions = nullptr;
    WeaponBehavior* grenades = nullptr;
    ExplosiveObject* buggy = nullptr;
};

// The running number 8 gives 8 + 199 = 207, and 1000 + 207 = 1207. The same money must appear in
// the director and in the store, which shows that the reward is paid before the save.
TEST_F(PanelRig, WinningMissionSevenPaysTwoHundredAndSevenAndSavesMoneyAndAmmunition) {
    Final* panel = WinPanel();
    OpenAndSettle(panel);
    EXPECT_EQ(panel->missionnumber->text, "mission complete\n7 + 200 =");
    EXPECT_EQ(panel->moneynumber->text, "+207\nextra money");
    EXPECT_EQ(panel->nexttext->text, "next");
    EXPECT_EQ(missions->money, 1207);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 1207);
    // Each firearm's reserve and loaded magazine together.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kShotgunAmmo), 15);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMP5Ammo), 50);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kAK47Ammo), 30);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kM4Ammo), 30);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kSniperAmmo), 4);
    // The one loaded grenade is not added, unlike the magazines of the firearms.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kGrenadeAmmo), 4);
    EXPECT_TRUE(fps->initmission);
    EXPECT_FALSE(pauseButton->activeSelf());
}

struct WinLineCase {
    SystemLanguage language;
    const char* missionLine;
    const char* moneyLine;
    const char* next;
};

// GoogleTest finds this overload by argument type and prints the language name in its output
// instead of the raw bytes of the struct.
void PrintTo(const WinLineCase& c, std::ostream* os) {
    *os << Application::LanguageName(c.language);
}

// WithParamInterface adds the parameter to the existing fixture, so plain and parameterized tests
// share the same rig.
class WinLines : public PanelRig, public ::testing::WithParamInterface<WinLineCase> {};

TEST_P(WinLines, KeepTheirNumbersInEveryLanguage) {
    const WinLineCase& c = GetParam();
    // Replaces the English set in SetUp before the panel opens, because the win lines pick their
    // language when the reward is paid.
    Application::SetSystemLanguage(c.language);
    // Mission 12 was won: the line shows 13 - 1 = 12, and the reward is 13 + 199 = 212.
    missions->realmission = 13;
    Final* panel = WinPanel();
    OpenAndSettle(panel);
    EXPECT_EQ(panel->missionnumber->text, c.missionLine);
    EXPECT_EQ(panel->moneynumber->text, c.moneyLine);
    EXPECT_EQ(panel->nexttext->text, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, WinLines,
    ::testing::Values(
        WinLineCase{SystemLanguage::English, "mission complete\n12 + 200 =", "+212\nextra money", "next"},
        WinLineCase{SystemLanguage::French, "mission accomplie\n12 + 200 =", "+212\nargent en plus",
                    "suivant"},
        WinLineCase{
            SystemLanguage::Russian,
            "\u043c\u0438\u0441\u0441\u0438\u044f \u0432\u044b\u043f\u043e\u043b\u043d\u0435\u043d\u0430\n12 "
            "+ 200 =",
            "+212\n\u0434\u043e\u043f\u043e\u043b\u043d\u0438\u0442\u0435\u043b\u044c\u043d\u044b\u0435 "
            "\u0434\u0435\u043d\u044c\u0433\u0438",
            "\u0434\u0430\u043b\u0435\u0435"},
        WinLineCase{SystemLanguage::ChineseSimplified, "\u4efb\u52a1\u5b8c\u6210\n12 + 200 =",
                    "+212\n\u989d\u5916\u7684\u94b1", "\u4e0b\u4e00\u4e2a"}),
    [](const ::testing::TestParamInfo<WinLineCase>& info) {
        // The name becomes part of the test name, where GoogleTest accepts letters, digits and
        // underscores and needs each to be unique.
        return std::string(Application::LanguageName(info.param.language));
    });

// The bonus must survive a reload. Store and director both start at 1000; updatemissiontime has to
// bring the 40 into the store, since the director's money is then read back from there. The win
// adds 207, which makes 1247.
TEST_F(PanelRig, AWinKeepsTheKillBonusPaidSinceTheLastSave) {
    KeyValueStore::SetInt(StoreKeys::kMoney, missions->money);
    fps->timemoney = 40;
    fps->timeshot = 1;
    fps->updatemissiontime();
    // The win bookkeeping reloads the director's money from the store before the panel opens.
    missions->money = KeyValueStore::GetInt(StoreKeys::kMoney);
    OpenAndSettle(WinPanel());
    EXPECT_EQ(missions->money, 1000 + 40 + 207);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 1247);
}

TEST_F(PanelRig, AResultPanelSettlesForTwoTenthsOfASecondThenFreezesTheGame) {
    Final* panel = DeathPanel();
    grenadeButton->SetActive(false);
    // Sets up a throw that is still locked, with its button hidden; the settling has to release
    // both.
    weapons->grenadecheck = true;
    panel->gameObject()->SetActive(true);
    // 9 of the 12 settling frames: time still runs, the player is shielded and the buttons are
    // locked.
    engine.Step(Frames(0.15f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(fps->invulnerable);
    EXPECT_FALSE(panel->buttonobj->interactable());
    EXPECT_FALSE(panel->losebuttonwatch->activeSelf());
    // 6 more frames make 15, past the end of the settling.
    engine.Step(Frames(0.1f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(fps->invulnerable);
    EXPECT_TRUE(panel->buttonobj->interactable());
    EXPECT_TRUE(panel->losebuttonwatch->activeSelf());
    EXPECT_FALSE(weapons->grenadecheck);
    EXPECT_TRUE(grenadeButton->activeSelf());
}

// No frame is stepped here: the texts must be gone as soon as the panel is switched on, before the
// settling starts.
TEST_F(PanelRig, OpeningAResultPanelClearsTheRadioAndObjectiveTexts) {
    missions->hacktext->text = "radio";
    missions->objectives->text = "objective";
    Final* panel = WinPanel();
    panel->missionnumber->text = "old";
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(missions->hacktext->text, "");
    EXPECT_EQ(missions->objectives->text, "");
    EXPECT_EQ(panel->missionnumber->text, "");
    EXPECT_TRUE(fps->initmission);
}

// One result title: the kind of panel, the mission type and the language together decide the
// expected text.
struct TitleCase {
    const char* name;
    SystemLanguage language;
    bool death;  // the death panel; otherwise the mission-failed panel
    int missionType;
    const char* expected;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultTitle : public PanelRig, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ResultTitle, NamesWhatWentWrong) {
    const TitleCase& c = GetParam();
    Application::SetSystemLanguage(c.language);
    missions->mission = c.missionType;
    Final* panel = c.death ? DeathPanel() : Panel("lose2");
    // The two kinds exclude each other here, so each title comes from its own branch: lose2 with
    // the mission type, or the time link.
    panel->lose2 = !c.death;
    OpenAndSettle(panel);
    // The title was cleared on opening, so an empty expected text means that no branch wrote one.
    EXPECT_EQ(panel->texttitle->text, c.expected);
    if (c.death) {
        EXPECT_FALSE(panel->time->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ResultTitle,
    ::testing::Values(TitleCase{"PrisonersLost", SystemLanguage::English, false, 4, "prisoners killed"},
                      TitleCase{"GoldLost", SystemLanguage::English, false, 2, "gold truck destroyed"},
                      // Only the carried missions can be lost; any other type leaves the title empty.
                      TitleCase{"OtherType", SystemLanguage::English, false, 3, ""},
                      TitleCase{"DeathEnglish", SystemLanguage::English, true, 1, "busted"},
                      TitleCase{"DeathFrench", SystemLanguage::French, true, 1, "\u00e9clat\u00e9"},
                      TitleCase{"DeathGerman", SystemLanguage::German, true, 1, "Gehackt"},
                      TitleCase{"DeathChinese", SystemLanguage::ChineseSimplified, true, 1, "\u7834\u706d"},
                      // A language the campaign does not speak reads English.
                      TitleCase{"DeathDutch", SystemLanguage::Dutch, true, 1, "busted"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST_F(PanelRig, PanelLabelsAreWrittenInTheSystemLanguageAtFirstStart) {
    Application::SetSystemLanguage(SystemLanguage::Spanish);
    Final* pause = PausePanel();
    Final* death = DeathPanel();
    // The pause panel is shown first; over an open result panel it would close itself again.
    pause->gameObject()->SetActive(true);
    death->gameObject()->SetActive(true);
    // Start runs within this step, although the pause has already set the time scale to 0.
    engine.Step(1);
    EXPECT_EQ(pause->pausetext->text, "pausa");
    EXPECT_EQ(pause->continue2text->text, "continuar");
    EXPECT_EQ(pause->resettext->text, "reiniciar misi\u00f3n");
    EXPECT_EQ(pause->backtext->text, "volver al men\u00fa");
    EXPECT_EQ(death->watchtext->text, "ver v\u00eddeo");
    EXPECT_EQ(death->continuetext->text, "continuar");
    EXPECT_EQ(death->resetlosetext->text, "reiniciar misi\u00f3n");
}

// One way an advertisement can end, whether the mission then goes on, and the log line and
// severity it leaves.
struct AdvertCase {
    const char* name;
    ShowResult result;
    bool continues;
    LogSeverity severity;
    const char* log;
};

void PrintTo(const AdvertCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedContinue : public PanelRig, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(RewardedContinue, OnlyAFinishedVideoContinuesTheMission) {
    const AdvertCase& c = GetParam();
    Final* panel = DeathPanel();
    // Below zero, as after a death, and far from 100, so that healing and its absence are both
    // plain to see.
    fps->hitPoints = -12.0f;
    // Marks the mission check as stopped, which makes Retry start it again.
    missions->breakmission = true;
    OpenAndSettle(panel);
    // Capturing starts after the settling, so the log holds what follows the button press.
    LogCapture capture;
    Advertisement::SetForcedResult(c.result);
    panel->continuewatchvideo();
    // The result comes back through a callback, so a few frames are stepped before it is checked.
    // They pass even while the game is frozen.
    engine.Step(3);
    EXPECT_TRUE(capture.Contains(c.severity, c.log));
    EXPECT_EQ(panel->gameObject()->activeSelf(), !c.continues);
    // A skipped or failed video must leave everything as it was: the game frozen, the player not
    // healed and the panel open.
    if (!c.continues) {
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(fps->hitPoints, -12.0f);
        return;
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(lifeFill->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(health->healthGui, 100.0f);
    // The 4 grenades of the rig plus the 2 given for continuing, in the weapon and in the store
    // alike.
    EXPECT_EQ(grenades->ammo, 6);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kGrenadeAmmo), 6);
    EXPECT_FALSE(fps->initmission);
    EXPECT_TRUE(pauseButton->activeSelf());
    EXPECT_TRUE(fps->cf2obj->activeSelf());
    EXPECT_FALSE(fps->canvasdriving->activeSelf());
    EXPECT_FALSE(panel->losebuttonwatch->activeSelf());
    EXPECT_FALSE(panel->buttonobj->interactable());
    // The stopped check was started again: its first test, a second later, clears the stop mark.
    engine.Step(Frames(kCheckWindow));
    EXPECT_FALSE(missions->breakmission);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, RewardedContinue,
    ::testing::Values(AdvertCase{"Finished", ShowResult::Finished, true, LogSeverity::Info,
                                 "The ad was successfully shown."},
                      AdvertCase{"Skipped", ShowResult::Skipped, false, LogSeverity::Info,
                                 "The ad was skipped before reaching the end."},
                      AdvertCase{"Failed", ShowResult::Failed, false, LogSeverity::Error,
                                 "The ad failed to be shown."}),
    [](const ::testing::TestParamInfo<AdvertCase>& info) { return std::string(info.param.name); });

TEST_F(PanelRig, NoVideoReadyLeavesTheDeathPanelOpen) {
    Final* panel = DeathPanel();
    OpenAndSettle(panel);
    Advertisement::SetReady("rewardedVideo", false);
    // Were the video shown after all, this result would continue the mission and close the panel,
    // so the test would notice.
    Advertisement::SetForcedResult(ShowResult::Finished);
    panel->continuewatchvideo();
    engine.Step(3);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Put back here because TearDown does not restore it.
    Advertisement::SetReady("rewardedVideo", true);
}

TEST_F(PanelRig, TheContinuedPlayerIsShieldedForThreeSeconds) {
    Final* panel = DeathPanel();
    OpenAndSettle(panel);
    panel->Retry();
    // 168 frames, still inside the three seconds. The 24 that follow bring the total to 3.2 s,
    // past the end. The settling has already dropped its own shield, so the one seen here comes
    // from Retry.
    engine.Step(Frames(2.8f));
    EXPECT_TRUE(fps->invulnerable);
    engine.Step(Frames(0.4f));
    EXPECT_FALSE(fps->invulnerable);
}

TEST_F(PanelRig, RetryLeavesARunningCheckAlone) {
    Final* panel = DeathPanel();
    OpenAndSettle(panel);
    // States that the check is still running, the case in which Retry must not start another.
    missions->breakmission = false;
    panel->Retry();
    EXPECT_FALSE(missions->breakmission);
}

struct ResetCase {
    const char* name;
    bool next;  // the win panel's next; otherwise the reset of the death panel
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionRestart : public PanelRig, public ::testing::WithParamInterface<ResetCase> {};

// Next and reset must lead to the same state, as both run the same restart. No frame is stepped
// before the first checks, so these changes have to happen within the call.
TEST_P(MissionRestart, HealsResetsTheCarsAndShowsThePauseButtonAgain) {
    Final* panel = GetParam().next ? WinPanel() : DeathPanel();
    // Low but above zero, so the 100 checked below must come from the restart.
    fps->hitPoints = 30.0f;
    OpenAndSettle(panel);
    if (GetParam().next)
        panel->Nextmission();
    else
        panel->ResetMission();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(health->healthGui, 100.0f);
    EXPECT_TRUE(fps->begin->activeSelf());
    EXPECT_TRUE(pauseButton->activeSelf());
    EXPECT_TRUE(fps->deadallcops);
    EXPECT_FALSE(panel->losebuttonwatch->activeSelf());
    EXPECT_FALSE(panel->buttonobj->interactable());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Each car repairs itself through its own revival, which waits a few seconds.
    engine.Step(Frames(kCarRepairWindow));
    // Up from 20 to its full initial hit points.
    EXPECT_FLOAT_EQ(buggy->hitPoints, 300.0f);
}

INSTANTIATE_TEST_SUITE_P(Panels, MissionRestart,
                         ::testing::Values(ResetCase{"Next", true}, ResetCase{"Reset", false}),
                         [](const ::testing::TestParamInfo<ResetCase>& info) {
                             return std::string(info.param.name);
                         });

struct PauseCase {
    const char* name;
    bool driving;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class PausePanelControls : public PanelRig, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausePanelControls, PauseHidesTheControlsInUseAndContinueBringsThemBack) {
    fps->driving = GetParam().driving;
    GameObject* inUse = fps->driving ? fps->canvasdriving.get() : fps->cf2obj.get();
    // The rig starts with the driving buttons hidden, so they are switched on for the driving
    // case; otherwise finding them hidden would prove nothing about the pause.
    inUse->SetActive(true);
    Final* panel = PausePanel();
    fps->paused = true;  // the pause key sets it as it shows the panel
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(inUse->activeSelf());
    // A pause has no settling routine, so 60 frames later time must still stand.
    engine.Step(Frames(1.0f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    panel->ContinueGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(inUse->activeSelf());
    EXPECT_FALSE(fps->paused);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Panels, PausePanelControls,
                         ::testing::Values(PauseCase{"OnFoot", false}, PauseCase{"Driving", true}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PanelRig, ThePausePanelDoesNotOpenOverAResultPanel) {
    // The result panel has to be open before the pause panel is shown, because the pause panel
    // looks for it once, on being switched on.
    OpenAndSettle(DeathPanel());
    Final* pause = PausePanel();
    // The pause key hides the touch controls and shows the panel.
    fps->paused = true;
    fps->cf2obj->SetActive(false);
    pause->gameObject()->SetActive(true);
    engine.Step(1);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_FALSE(fps->paused);
    EXPECT_TRUE(fps->cf2obj->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);  // the result panel keeps the game frozen
}

// The delay needs running time, so the scale is 1 as soon as the button is pressed. After 9 frames
// the player is shielded, still at 40 hit points, with the panel open. By frame 15 the two waits,
// 12 frames in all, are over and the restart has healed the player and closed the panel.
TEST_F(PanelRig, ThePauseResetShieldsThePlayerBeforeTheMissionRestarts) {
    Final* panel = PausePanel();
    fps->paused = true;
    fps->hitPoints = 40.0f;
    panel->gameObject()->SetActive(true);
    panel->ResetMissionPause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    engine.Step(Frames(0.15f));
    EXPECT_TRUE(fps->invulnerable);
    EXPECT_FLOAT_EQ(fps->hitPoints, 40.0f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    engine.Step(Frames(0.1f));
    EXPECT_FALSE(fps->invulnerable);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f);
    EXPECT_FALSE(fps->paused);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(PanelRig, BackToTheTitleFromThePauseSavesNothing) {
    // Registered under the name BackMenu loads, so the change of scene works without the game's
    // content.
    SceneManager::RegisterScene("menuinit", [] { GameObject::Create("TitleMark"); });
    KeyValueStore::SetInt(StoreKeys::kMoney, 500);
    // Differs from the stored 500, so a save on the way out would show.
    missions->money = 900;
    Final* panel = PausePanel();
    panel->gameObject()->SetActive(true);
    panel->BackMenu();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    engine.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menuinit");
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMoney), 500);
    // Ammunition is saved when a result settles, a step the pause panel does not go through.
    EXPECT_FALSE(KeyValueStore::HasKey(StoreKeys::kShotgunAmmo));
}

}  // namespace
