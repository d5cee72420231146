/*
 * Tests the menu against a real engine and key-value store. Build creates the player, camera,
 * groups and menu, then steps once so that Start has run before a test acts. Tests then call the
 * button actions directly instead of simulating clicks, and check the player, the time scale or
 * the store. Values that Start reads must be stored before Build is called.
 */
#include "game/player/MainMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

namespace {

// The menu on the main camera's parent; the player it serves is switched off so only the menu runs.
class DebugMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // Start reads the stored game type, so a value left by an earlier test would change which
        // group becomes active.
        KeyValueStore::DeleteAll();
        Application::ResetQuit();
    }
    void TearDown() override {
        // Time scale and the quit request are static state that outlives the fixture, so both are
        // put back for the next test.
        Time::SetTimeScale(1.0f);
        Application::ResetQuit();
        KeyValueStore::Close();
    }
    void Build(int groups) {
        GameObject* playerObj = GameObject::Create("FPS Player");
        playerObj->SetActive(false);
        player = playerObj->AddComponent<FPSPlayer>();
        // Start copies this flag into hungerThirstActive, so the first toggle in a test turns the
        // feature on.
        player->usePlayerThirst = false;
        pivot = GameObject::Create("Look");
        // Start looks the camera up by this exact name and reaches the player through its
        // CameraControl.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetParent(pivot->transform(), false);
        cam->AddComponent<Camera>();
        auto* control = cam->AddComponent<CameraControl>();
        control->SetEnabled(false);
        control->playerObj = playerObj;
        for (int i = 0; i < groups; ++i) group.push_back(GameObject::Create("Group " + std::to_string(i)));
        menu = pivot->AddComponent<MainMenu>();
        // The groups have to be in place before the step below, because Start chooses among them
        // and does not look again.
        for (GameObject* g : group) menu->NpcGroups.push_back(g);
        engine.Step(1);
    }

    // A fixture member is constructed before SetUp and the test body, so the engine exists before
    // Build creates any object.
    Engine engine;
    FPSPlayer* player = nullptr;
    GameObject* pivot = nullptr;
    MainMenu* menu = nullptr;
    std::vector<GameObject*> group;
};

TEST_F(DebugMenu, StartsHiddenAndFindsThePlayer) {
    Build(0);
    EXPECT_FALSE(menu->enabled());
    EXPECT_EQ(menu->FPSPlayerComponent.get(), player);
    EXPECT_TRUE(menu->npcGoupsNull);
}

struct GroupCase {
    const char* name;
    int groups;
    int gameType;
    int active;  // index of the only active group; -1 none; -2 all left as they were
};

// Combines the menu fixture with a parameter, so each case gets a fresh engine and store.
class GroupChoice : public DebugMenu, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupChoice, TheStoredGameTypePicksTheActiveGroup) {
    const GroupCase c = GetParam();
    KeyValueStore::SetInt("Game Type", c.gameType);
    Build(c.groups);
    for (int i = 0; i < c.groups; ++i) {
        // New groups are expected to be active, so -2 expects that for each of them, while -1
        // matches no index and expects all to be off.
        const bool expected = c.active == -2 || i == c.active;
        EXPECT_EQ(group[i]->activeSelf(), expected) << "group " << i;
    }
}

// OutOfRangeActivatesNone stores 5 for three groups: they are switched off and none comes back.
// With two groups the choice is skipped before anything is switched off.
INSTANTIATE_TEST_SUITE_P(MainMenu, GroupChoice,
                         ::testing::Values(GroupCase{"First", 3, 0, 0}, GroupCase{"Third", 4, 2, 2},
                                           GroupCase{"OutOfRangeActivatesNone", 3, 5, -1},
                                           GroupCase{"FewerThanThreeAreLeftAlone", 2, 1, -2}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

// The menu opened during bullet time gives back that time scale, one frame after the press.
TEST_F(DebugMenu, ResumeRestoresTheSavedTimeScaleOnTheNextFrame) {
    Build(0);
    player->menuTime = 0.35f;
    player->paused = true;
    player->menuDisplayed = true;
    // The scale is zero while the menu is open, so the test also shows that the resume does not
    // wait for game time to advance.
    Time::SetTimeScale(0.0f);
    menu->SetEnabled(true);
    menu->ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "not in the frame of the press";
    EXPECT_TRUE(menu->enabled());
    engine.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.35f);
    EXPECT_FALSE(player->paused);
    EXPECT_FALSE(player->menuDisplayed);
    EXPECT_FALSE(menu->enabled());
    EXPECT_FALSE(menu->resumePress);
}

TEST_F(DebugMenu, TurningHungerAndThirstOnStartsBothFromZero) {
    Build(0);
    // Non-zero starting points prove that the toggle empties them instead of finding them empty.
    player->hungerPoints = 40.0f;
    player->thirstPoints = 70.0f;
    menu->ToggleHungerAndThirst();
    EXPECT_TRUE(player->usePlayerHunger);
    EXPECT_TRUE(player->usePlayerThirst);
    EXPECT_FLOAT_EQ(player->hungerPoints, 0.0f);
    EXPECT_FLOAT_EQ(player->thirstPoints, 0.0f);
    menu->ToggleHungerAndThirst();
    EXPECT_FALSE(player->usePlayerHunger);
    EXPECT_FALSE(player->usePlayerThirst);
}

TEST_F(DebugMenu, InvulnerableToggles) {
    Build(0);
    menu->ToggleInvulnerable();
    EXPECT_TRUE(player->invulnerable);
    menu->ToggleInvulnerable();
    EXPECT_FALSE(player->invulnerable);
}

TEST_F(DebugMenu, ExitLeavesGameTypeZeroAndQuits) {
    KeyValueStore::SetInt("Game Type", 2);
    Build(0);
    menu->ExitGame();
    // The -1 default tells a stored 0 apart from a missing key.
    EXPECT_EQ(KeyValueStore::GetInt("Game Type", -1), 0);
    EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
