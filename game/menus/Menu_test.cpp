/*
 * Tests the front-end Menu component in two ways. The first group builds a bare menu in an empty
 * scene and checks which store keys its start and its buttons write, which scene they ask for, and
 * when the rate prompt and the video reward appear. The second group loads the real scene files,
 * presses a button found by its path and waits for the expected scene. Store, scene manager, url
 * opener and advertisement settings are shared static state, so fixtures set them up before a test
 * and put back what would otherwise reach the next one. The bare-menu tests depend on order:
 * references first, then a frame, then the press.
 */
#include "game/menus/Menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Advertisement.h"
#include "engine/ui/Button.h"
#include "game/StoreKeys.h"
#include "game/menus/FrontEndTestScenes.h"

namespace {

namespace Keys = StoreKeys;
using KeyValues = std::map<std::string, int>;

// A menu scene with its optional rate prompt, on an empty store.
class MenuFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        frontend_test::RegisterFrontEndScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow("FrontEndStart"));
        // Records the address instead of opening it. The lambda captures this fixture, so it must
        // not stay installed after the test.
        Application::SetUrlOpener([this](std::string_view url) {
            opened = std::string(url);
            return true;
        });
    }
    // Removes the opener, which would otherwise keep a pointer to a destroyed fixture.
    void TearDown() override { Application::SetUrlOpener({}); }

    Menu* MakeMenu() {
        rate = GameObject::Create("rate");
        // Hidden before the menu starts, so an active prompt later can only have been shown by the
        // menu.
        rate->SetActive(false);
        menu = GameObject::Create("Menu")->AddComponent<Menu>();
        menu->rateobj = rate;
        // The frame runs the menu's start, which needs rateobj to be assigned already.
        engine.Step(1);
        return menu;
    }
    // Starts the menu scene again, as a return to the menus does.
    void RestartMenu() {
        // A scene a button asked for loads on the next frame; it goes first, or it would unload the new menu.
        engine.Step(1);
        // Replaces the scene, so the old menu and rate pointers are no longer usable until
        // MakeMenu sets new ones.
        ASSERT_TRUE(SceneManager::LoadSceneNow("FrontEndStart"));
        MakeMenu();
    }
    static int Get(std::string_view key) { return KeyValueStore::GetInt(key); }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

    Engine engine;
    Menu* menu = nullptr;
    GameObject* rate = nullptr;
    std::string opened;
};

TEST_F(MenuFixture, AFreshInstallUnlocksTheFirstLevelAndShowsNoRatePrompt) {
    // Set beforehand to show that a first run clears this selection, unlike a later start.
    KeyValueStore::SetInt(Keys::kEasy, 1);
    MakeMenu();
    EXPECT_EQ(Get(Keys::kLevelUnlock), 1);
    EXPECT_EQ(Get(Keys::kFirstRun), 1);
    EXPECT_EQ(Get(Keys::kEasy), 0);
    EXPECT_EQ(Get(Keys::kTouchSessions), 1);
    EXPECT_FALSE(rate->activeSelf());
}

TEST_F(MenuFixture, ALaterStartKeepsProgressAndClearsTheModesOfTheLastLevel) {
    for (auto key : {Keys::kEndLevel, Keys::kFreeMode, Keys::kNonStopMode, Keys::kSurvivalMode, Keys::kEasy1,
                     Keys::kRobot1, Keys::kGranny1, Keys::kAlien1, Keys::kAssault})
        KeyValueStore::SetInt(key, 1);
    KeyValueStore::SetInt(Keys::kGrannyNumber, 3);
    // Marks the install as already run; without it the start would take the first-run path and
    // reset the progress.
    KeyValueStore::SetInt(Keys::kFirstRun, 1);
    // A value that must come out as Menu::kMaxLevelUnlock, which shows that the start limits
    // stored progress.
    KeyValueStore::SetInt(Keys::kLevelUnlock, 75);
    KeyValueStore::SetInt(Keys::kEasy, 1);
    MakeMenu();
    EXPECT_EQ(Get(Keys::kLevelUnlock), Menu::kMaxLevelUnlock);
    // kEasy is a selection and survives the start, whereas kEasy1 belongs to the level just played
    // and is cleared below.
    EXPECT_EQ(Get(Keys::kEasy), 1);
    for (auto key : {Keys::kEndLevel, Keys::kFreeMode, Keys::kNonStopMode, Keys::kSurvivalMode, Keys::kEasy1,
                     Keys::kRobot1, Keys::kGranny1, Keys::kAlien1, Keys::kAssault, Keys::kGrannyNumber})
        EXPECT_EQ(Get(key), 0) << key;
}

TEST_F(MenuFixture, TheFirstMapsAttentionAnimationRunsOnlyBeforeTheSecondLevelOpens) {
    for (int unlocked : {1, 2}) {
        KeyValueStore::SetInt(Keys::kFirstRun, 1);
        KeyValueStore::SetInt(Keys::kLevelUnlock, unlocked);
        ASSERT_TRUE(SceneManager::LoadSceneNow("FrontEndStart"));
        GameObject* house = GameObject::Create("house");
        auto* anim = house->AddComponent<Animation>();
        // Disabled first, so an enabled animation afterwards proves that the menu turned it on.
        anim->SetEnabled(false);
        auto* m = GameObject::Create("Menu")->AddComponent<Menu>();
        // Assigned before the frame, since the decision is made when the menu starts. With 1 level
        // unlocked the animation runs; with 2 it stays off.
        m->housefirstanim = house;
        engine.Step(1);
        EXPECT_EQ(anim->enabled(), unlocked <= 1) << "LevelUnlock " << unlocked;
    }
}

// The prompts are 15 starts apart, and the session counter reads 1 after the 46th, just as it does
// after the very first start. The count begins again whenever the prompt is shown.
TEST_F(MenuFixture, TheRatePromptComesAtTheSixteenthStartThenEveryFifteenUntilRated) {
    std::vector<int> shownAt;
    for (int start = 1; start <= 46; ++start) {
        RestartMenu();
        if (rate->activeSelf()) shownAt.push_back(start);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{16, 31, 46}));
    EXPECT_EQ(Get(Keys::kTouchSessions), 1);

    // Pressing the button stores the rating, hides the prompt and opens an address; the test
    // checks only that the address is not empty.
    menu->aRatetouch();
    EXPECT_EQ(Get(Keys::kTouch), 1);
    EXPECT_FALSE(rate->activeSelf());
    EXPECT_FALSE(opened.empty());
    // Twenty more starts cover a whole interval of 15, so a prompt that was still active would
    // have to show up here.
    for (int start = 0; start < 20; ++start) {
        RestartMenu();
        EXPECT_FALSE(rate->activeSelf());
    }
}

TEST_F(MenuFixture, EachSelectionToggleTurnsOneIntoZeroAndAnythingElseIntoOne) {
    MakeMenu();
    // Pairs each button with the key it must flip, so all four toggles go through the same checks.
    const std::pair<std::function<void(Menu&)>, std::string_view> toggles[] = {
        {[](Menu& m) { m.EasyMode(); }, Keys::kEasy},
        {[](Menu& m) { m.aRobotMode(); }, Keys::kRobot},
        {[](Menu& m) { m.aGrannyMode(); }, Keys::kGranny},
        {[](Menu& m) { m.aAlienMode(); }, Keys::kAlien}};
    for (const auto& [press, key] : toggles) {
        // Only a stored 1 turns into 0. The 5 and -1 show that damaged values count as off and
        // become 1, not 0.
        for (auto [stored, expected] : {std::pair{1, 0}, {0, 1}, {5, 1}, {-1, 1}}) {
            KeyValueStore::SetInt(key, stored);
            press(*menu);
            EXPECT_EQ(Get(key), expected) << key << " from " << stored;
        }
    }
}

// One button: the keys it writes and the scene it loads ("" for none).
struct ButtonCase {
    const char* name;
    std::function<void(Menu&)> press;
    // Applied after the menu has started, so these are the values that the button itself meets.
    KeyValues before;
    // Only the keys listed here are checked; a case leaves out those it makes no statement about.
    KeyValues written;
    const char* scene;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuButton : public MenuFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButton, WritesItsKeysAndLoadsItsScene) {
    const ButtonCase& c = GetParam();
    MakeMenu();
    // Written after MakeMenu, because the start clears several of these modes and would erase the
    // preparation.
    for (const auto& [key, value] : c.before) KeyValueStore::SetInt(key, value);
    c.press(*menu);
    // Carries out the scene change that the button only requested.
    engine.Step(1);
    for (const auto& [key, value] : c.written) EXPECT_EQ(Get(key), value) << key;
    // An empty scene name means that the button must not leave, so the starting scene is still
    // expected.
    EXPECT_EQ(ActiveScene(), *c.scene ? c.scene : "FrontEndStart");
}

// Leftovers of an earlier game. House must reset three of them, while Office must leave Level at
// 33, which shows that picking a map does not touch the level.
const KeyValues kDirty = {{"EndLevel", 1}, {"ExitMenu", 1}, {"Map", 4}, {"Level", 33}};

// The level cases pin the free mode flag: levels 1 and 19 store 0, levels 10, 40 and 60 store 1.
// For BackLevels, map 5 leads to "Level6" and map 0 to "Levels", while 7 and -3 have no list to
// return to and stay where they are.
INSTANTIATE_TEST_SUITE_P(
    FrontEnd, MenuButton,
    ::testing::Values(
        ButtonCase{"House", &Menu::House, kDirty, {{"EndLevel", 0}, {"ExitMenu", 0}, {"Map", 0}}, "Levels"},
        ButtonCase{"Office", &Menu::Office, kDirty, {{"Map", 1}, {"Level", 33}}, "Level2"},
        ButtonCase{"Supermarket", &Menu::Supermarket, kDirty, {{"Map", 2}}, "Level3"},
        ButtonCase{"PizzaHouse", &Menu::PizzaHouse, kDirty, {{"Map", 3}}, "Level4"},
        ButtonCase{"Museum", &Menu::aMuseum, kDirty, {{"Map", 4}, {"ExitMenu", 0}}, "Level5"},
        ButtonCase{"UrbanCity", &Menu::aUrbancity, kDirty, {{"Map", 5}, {"EndLevel", 0}}, "Level6"},
        ButtonCase{"Bunker",
                   &Menu::aBunker,
                   kDirty,
                   {{"Map", 6}, {"Level", 1}, {"Assault", 1}, {"EndLevel", 0}, {"ExitMenu", 0}},
                   "Loading"},
        ButtonCase{
            "Cementery", &Menu::aCementery, kDirty, {{"Map", 7}, {"Level", 1}, {"Assault", 1}}, "Loading"},
        ButtonCase{"Space", &Menu::aSpace, kDirty, {{"Map", 8}, {"Level", 1}, {"Assault", 1}}, "Loading"},
        ButtonCase{"LevelOne", &Menu::Level01, {}, {{"Level", 1}, {"FREEMODE", 0}}, "Loading"},
        ButtonCase{"LevelNineteen", &Menu::Level19, {}, {{"Level", 19}, {"FREEMODE", 0}}, "Loading"},
        ButtonCase{"LevelTenIsFree", &Menu::Level10, {}, {{"Level", 10}, {"FREEMODE", 1}}, "Loading"},
        ButtonCase{"LevelFortyIsFree", &Menu::Level40, {}, {{"Level", 40}, {"FREEMODE", 1}}, "Loading"},
        ButtonCase{"LevelSixtyIsFree", &Menu::Level60, {}, {{"Level", 60}, {"FREEMODE", 1}}, "Loading"},
        ButtonCase{"NonStop",
                   &Menu::NonStop,
                   kDirty,
                   {{"Level", 1}, {"ExitMenu", 0}, {"EndLevel", 0}, {"NonStopMode", 1}},
                   "Loading"},
        ButtonCase{
            "Survival",
            &Menu::aSurvivalMode,
            kDirty,
            {{"Level", 1}, {"SurvivalMode", 1}, {"Easy1", 1}, {"Robot1", 1}, {"Granny1", 1}, {"Alien1", 1}},
            "Loading"},
        ButtonCase{"NormalMenu", &Menu::aMenuNormal, {{"Easy", 1}}, {{"Easy", 1}}, "Menu"},
        ButtonCase{"AssaultMenuClearsSelections",
                   &Menu::aMenuAssault,
                   {{"Easy", 1},
                    {"Robot", 1},
                    {"Granny", 1},
                    {"Alien", 1},
                    {"Easy1", 1},
                    {"FREEMODE", 1},
                    {"NonStopMode", 1},
                    {"SurvivalMode", 1},
                    {"Grannynumber", 4},
                    {"EndLevel", 1}},
                   {{"Easy", 0},
                    {"Robot", 0},
                    {"Granny", 0},
                    {"Alien", 0},
                    {"Easy1", 0},
                    {"FREEMODE", 0},
                    {"NonStopMode", 0},
                    {"SurvivalMode", 0},
                    {"Grannynumber", 0},
                    {"EndLevel", 0}},
                   "Menu2"},
        ButtonCase{"BackMap", &Menu::BackMap, {}, {}, "Menu"},
        ButtonCase{"BackMain", &Menu::BackMain, {}, {}, "Main"},
        ButtonCase{"BackLevelsOfMapFive", &Menu::BackLevels, {{"Map", 5}}, {{"Map", 5}}, "Level6"},
        ButtonCase{"BackLevelsOfMapZero", &Menu::BackLevels, {{"Map", 0}}, {}, "Levels"},
        ButtonCase{"BackLevelsOfAnAssaultMapStays", &Menu::BackLevels, {{"Map", 7}}, {}, ""},
        ButtonCase{"BackLevelsOfADamagedMapStays", &Menu::BackLevels, {{"Map", -3}}, {}, ""},
        ButtonCase{"SelectMenu", &Menu::Menu1, {}, {}, "Menuselect"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(MenuFixture, TheRandomModesPickEveryTenLevelMapAndNoOther) {
    // A fixed seed makes the picks the same on every run, so the test cannot fail by chance.
    Random::InitState(29);
    std::map<int, int> picked;
    for (int i = 0; i < 300; ++i) {
        RestartMenu();
        // Odd rounds press one random mode and even rounds the other, 150 times each, and both
        // feed the same tally.
        if (i % 2)
            menu->NonStop();
        else
            menu->aSurvivalMode();
        ++picked[Get(Keys::kMap)];
    }
    // Six different whole numbers with smallest 0 and largest 5 can only be 0 to 5, so no map is
    // missing and none lies outside.
    ASSERT_EQ(picked.size(), 6u);
    EXPECT_EQ(picked.begin()->first, 0);
    EXPECT_EQ(picked.rbegin()->first, 5);
}

// The score-currency video: only a video watched to the end pays, and only when the placement is ready.
struct VideoCase {
    const char* name;
    bool ready;
    ShowResult result;
    // The balance expected afterwards, not the reward: every case starts at 250, so 1250 means
    // that 1000 was paid.
    int gold;
};

void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class GoldVideo : public MenuFixture, public ::testing::WithParamInterface<VideoCase> {
  protected:
    // Forced results and readiness are static and outlive the fixture, so they are put back for
    // later tests.
    void TearDown() override {
        Advertisement::SetForcedResult(std::nullopt);
        Advertisement::SetReady({}, true);
        // This override replaces the base version, so it has to be called by hand; otherwise the
        // url opener would stay installed.
        MenuFixture::TearDown();
    }
};

TEST_P(GoldVideo, PaysOnlyForAFinishedVideo) {
    const VideoCase& c = GetParam();
    KeyValueStore::SetInt(Keys::kGold, 250);
    MakeMenu();
    // Readiness and result are both fixed before the press, because the button acts on them.
    Advertisement::SetReady("video", c.ready);
    Advertisement::SetForcedResult(c.result);
    menu->ShowRewardedAdGold();
    // Gives the video a few frames to end and report its result before the balance is read.
    engine.Step(3);
    EXPECT_EQ(Get(Keys::kGold), c.gold);
}

// NotReady is paired with a Finished result, so only the missing readiness can explain the
// unchanged 250.
INSTANTIATE_TEST_SUITE_P(FrontEnd, GoldVideo,
                         ::testing::Values(VideoCase{"Finished", true, ShowResult::Finished, 1250},
                                           VideoCase{"Skipped", true, ShowResult::Skipped, 250},
                                           VideoCase{"Failed", true, ShowResult::Failed, 250},
                                           VideoCase{"NotReady", false, ShowResult::Finished, 250}),
                         [](const ::testing::TestParamInfo<VideoCase>& info) {
                             return std::string(info.param.name);
                         });

// The menu requests another scene right after starting the video, so its object is gone by the
// time the balance is checked. The reward must not depend on the menu still existing.
TEST_F(MenuFixture, AVideoFinishingAfterTheMenuLeftStillPays) {
    KeyValueStore::SetInt(Keys::kGold, 0);
    MakeMenu();
    Advertisement::SetReady("video", true);
    Advertisement::SetForcedResult(ShowResult::Finished);
    menu->ShowRewardedAdGold();
    menu->aMenuNormal();
    engine.Step(3);
    EXPECT_EQ(ActiveScene(), "Menu");
    // The balance started at 0, so it must equal exactly one reward.
    EXPECT_EQ(Get(Keys::kGold), Menu::kVideoGold);
    // This test uses the plain MenuFixture, whose TearDown does not clear the forced result.
    Advertisement::SetForcedResult(std::nullopt);
}

}  // namespace

namespace {

// The shipped menu scenes: a button pressed in one scene leads to the next one, all the way into a map.
struct FlowCase {
    const char* name;
    const char* scene;
    const char* root;    // the button's scene root, shown first when it starts hidden
    // Parts are separated by slashes and start below the root, as in "Content/Button 00".
    const char* button;  // path of the button under the root
    // Stored before the scene loads, so its objects can already read these values as they start.
    KeyValues before;
    const char* next;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

class FrontEndFlow : public ::testing::TestWithParam<FlowCase> {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // Without the scene files there is nothing to test, so the case is reported as skipped,
        // not failed.
        if (!std::filesystem::exists(Resources::ContentPath("scenes/Main.json")))
            GTEST_SKIP() << "no content folder";
        // Has to come before the test body, which loads scenes by name.
        SceneManager::LoadBuildSettings(Resources::ContentPath("build.json"));
    }
    void TearDown() override { KeyValueStore::Close(); }
    // At 30 simulated frames per second, the 150 frames allowed below amount to 5 seconds of game
    // time.
    Engine engine{EngineOptions{.simulatedFps = 30.0f}};
};

TEST_P(FrontEndFlow, TheButtonLeadsToTheNextScene) {
    const FlowCase& c = GetParam();
    for (const auto& [key, value] : c.before) KeyValueStore::SetInt(key, value);
    ASSERT_TRUE(SceneManager::LoadSceneNow(c.scene));
    engine.Step(2);
    GameObject* root = nullptr;
    // The name alone is not enough, since a nested object could share it; only an object without a
    // parent counts as the root. The search takes in hidden objects too, because win, lose and
    // pause panels may start inactive.
    for (Transform* t : Object::FindObjectsOfType<Transform>(true))
        if (t->gameObject()->name() == c.root && !t->parent()) root = t->gameObject();
    ASSERT_NE(root, nullptr) << c.root;
    // Shows a hidden panel by force, so the case need not win, lose or pause a level to reach its
    // button.
    root->SetActive(true);
    Transform* t = root->transform()->Find(c.button);
    ASSERT_NE(t, nullptr) << c.button;
    auto* button = t->gameObject()->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    // Stops as soon as the expected scene is active. Some cases pass through "Loading" first, so a
    // single frame would not do; if the limit is reached, the check below fails with the name of
    // the scene it got stuck in.
    for (int frame = 0; frame < 150 && SceneManager::GetActiveScene().name != c.next; ++frame) engine.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, c.next);
}

// The stored map decides where several buttons lead: map 1 returns to "Level2", map 5 to "Level6",
// and map 7 to "Menu2" since it has no level list. With map 4 the second weapon menu goes through
// "Loading" to "Gallery".
INSTANTIATE_TEST_SUITE_P(
    Content, FrontEndFlow,
    ::testing::Values(
        FlowCase{"MainToLevels", "Main", "Main Canvas", "Normal", {}, "Menu"},
        FlowCase{"MainToAssault", "Main", "Main Canvas", "Assault", {}, "Menu2"},
        FlowCase{"MainToWeapons", "Main", "Main Canvas", "Weapons", {}, "Menuselect"},
        FlowCase{"MenuToFirstList", "Menu", "Menu Canvas", "House", {}, "Levels"},
        FlowCase{"MenuToLastList", "Menu", "Menu Canvas", "aUrbancity", {}, "Level6"},
        FlowCase{"AssaultMapThroughLoading", "Menu2", "Menu Canvas", "aSpace", {}, "space"},
        FlowCase{"FirstLevelThroughLoading", "Levels", "List Canvas", "Content/Button 00", {}, "House"},
        FlowCase{"ListBack", "Level3", "List Canvas", "Back", {}, "Menu"},
        FlowCase{"FirstWeaponMenu", "Menuselect", "Weapon Menu", "Choose PISTOL", {}, "Weapons2"},
        FlowCase{
            "SecondWeaponMenuToTheMap", "Weapons2", "Weapon Menu", "Choose KNIFE", {{"Map", 4}}, "Gallery"},
        FlowCase{"WonLevelBackToItsList", "Office", "win", "Back", {{"Map", 1}}, "Level2"},
        FlowCase{"DeadInAssaultBackToItsMenu", "cementery", "lose", "Back", {{"Map", 7}}, "Menu2"},
        FlowCase{"PausedLeaveLevel", "urban", "pause", "Back", {{"Map", 5}}, "Level6"}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

}  // namespace
