// The 3D start menu: preselection, the button-name dispatch, the quarter-second lock and the stations.
#include "game/framework/combat/MenuHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/GenericText.h"
#include "game/framework/combat/MenuButton2D.h"
#include "game/framework/combat/MenuButton3D.h"
#include "game/framework/combat/SceneConnector.h"

namespace {

using State = MenuHandler::MenuState;
using Difficulty = GenericSceneConfiguration::Difficulty;
using combat::SceneConnector;

// One step lasts 0.02 seconds, so 0.2 seconds are 10 steps and 0.6 seconds are 30.
constexpr float kFps = 50.0f;

// Builds a small menu for each test: loose 3D buttons, a root with the camera, the 2D buttons and
// the text below it, and a connector that stays inactive. Presses go through the real handler, and
// tests read the resulting state from its public fields.
class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        // The statics outlive a test, so they are set here and again in TearDown. The detail level
        // must be 3 before the handler starts, because Start builds the preselected button's name
        // from it.
        GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = 3;
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium;
        for (const char* name :
             {"MenuButton_SelectedScene_1", "MenuButton_SelectedScene_3", "MenuButton_DetailLevel_1",
              "MenuButton_DetailLevel_3", "MenuButton_DifficultyMedium", "MenuButton_DifficultyHard",
              "MenuButton_DifficultyWeird", "MenuButton_Somewhere"})
            buttons.push_back(Button3D(name));
        GameObject* root = GameObject::Create("Menu");
        // The root stays inactive until its children and the handler are in place, so that Start
        // finds each part it looks up by name.
        root->SetActive(false);
        GameObject* camera = Child(root, "MenuCamera");
        camera->transform()->SetPosition(Vector3(0, 2, -10));
        camera->AddComponent<Camera>();
        back = Child(root, "MenuButton_Back")->AddComponent<MenuButton2D>();
        next = Child(root, "MenuButton_Continue")->AddComponent<MenuButton2D>();
        GameObject* text = Child(root, "TextPackUpdates");
        text->AddComponent<TextMesh>();
        text->AddComponent<GenericText>();
        menu = root->AddComponent<MenuHandler>();
        root->SetActive(true);
        GameObject* connectorObject = GameObject::Create("SceneConnector");
        connectorObject->SetActive(false);  // records what it is asked
        connector = connectorObject->AddComponent<SceneConnector>();
        // Continue reaches the connector through this static, so the test points it at its own
        // instance.
        SceneConnector::Singleton = connector;
        // One step lets the handler start, so tests begin with the preselection already made.
        engine.Step(1);
    }
    void TearDown() override {
        GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = 3;
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium;
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    // Within the fixture this function's name hides the Button3D class, and what it returns is a
    // MenuButton3D.
    static MenuButton3D* Button3D(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<BoxCollider>();
        return go->AddComponent<MenuButton3D>();
    }
    // Expects a button that SetUp created; Find's result is used without a null check.
    MenuButton3D* Named(const char* name) { return GameObject::Find(name)->GetComponent<MenuButton3D>(); }
    // A press as the button reports it, then time for the lock to run out and the buttons to fade.
    void Press(GenericButton* button) {
        // Calls the detection hook directly, so no pointer or ray is needed. The 0.6 seconds that
        // follow outlast the 0.25 second lock.
        button->DoWhenDetected();
        engine.Step(static_cast<int>(0.6f * kFps));
    }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
    std::vector<MenuButton3D*> buttons;
    MenuHandler* menu = nullptr;
    MenuButton2D* back = nullptr;
    MenuButton2D* next = nullptr;
    SceneConnector* connector = nullptr;
};

TEST_F(Menu, TheFirstSceneTheDetailLevelAndMediumArePreselected) {
    EXPECT_EQ(menu->actualSelectedSceneButton.get(), Named("MenuButton_SelectedScene_1"));
    // Level 3 comes from the static that SetUp assigned, not from a fixed button name.
    EXPECT_EQ(menu->actualDetailLevelButton.get(), Named("MenuButton_DetailLevel_3"));
    EXPECT_EQ(menu->actualDifficulySceneButton.get(), Named("MenuButton_DifficultyMedium"));
    for (const char* name :
         {"MenuButton_SelectedScene_1", "MenuButton_DetailLevel_3", "MenuButton_DifficultyMedium"})
        EXPECT_TRUE(Named(name)->selected) << name;
    EXPECT_FALSE(Named("MenuButton_SelectedScene_3")->selected);
}

// Three presses walk through the remaining stations and the fourth loads. Checking levelToLoad
// after each of the three proves that no earlier press triggers a load.
TEST_F(Menu, OnlyTheFourthContinueLoadsTheChosenScene) {
    Press(Named("MenuButton_SelectedScene_3"));
    EXPECT_EQ(menu->selectedLevel, 4) << "scene button 3 loads build index 4";
    const State stations[] = {State::selectingDetailLevel, State::selectingDifficulty,
                              State::showingPackUpdates};
    for (State expected : stations) {
        // Continue is visible throughout because Start preselected a button in each group, so
        // StateHasSelection holds at every station.
        ASSERT_GE(next->GetFading(), 1.0f) << "continue shows in every station";
        Press(next);
        EXPECT_EQ(menu->menuState, expected);
        EXPECT_FALSE(connector->levelToLoad);
    }
    Press(next);
    EXPECT_TRUE(connector->levelToLoad);
    EXPECT_EQ(connector->actualLevel, 4);
}

// Calls HandleButton directly, because Press would wait the lock out. The second call comes after
// 0.2 seconds, inside the lock, and the third after 0.3. The third succeeds only because the
// dropped call did not restart the lock; a restart at 0.2 would still block it.
TEST_F(Menu, TwoPressesWithinAQuarterSecondHandleOnlyTheFirst) {
    menu->HandleButton(next);
    engine.Step(static_cast<int>(0.2f * kFps));
    menu->HandleButton(next);
    EXPECT_EQ(menu->menuState, State::selectingDetailLevel);
    engine.Step(static_cast<int>(0.1f * kFps));
    menu->HandleButton(next);
    EXPECT_EQ(menu->menuState, State::selectingDifficulty);
}

// Two steps forward reach the difficulty station, and two steps back reach the first; the third
// Back has to leave the state there.
TEST_F(Menu, BackStepsOneStationAndNeverBeforeTheFirst) {
    Press(next);
    Press(next);
    Press(back);
    EXPECT_EQ(menu->menuState, State::selectingDetailLevel);
    Press(back);
    Press(back);
    EXPECT_EQ(menu->menuState, State::selectingSceneLevel);
}

TEST_F(Menu, DetailAndDifficultyChoicesGoIntoTheStaticsAndMoveTheSelection) {
    Press(Named("MenuButton_DetailLevel_1"));
    EXPECT_EQ(GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL, 1);
    // Start had preselected level 3, so this checks that Select released the group's former
    // button.
    EXPECT_FALSE(Named("MenuButton_DetailLevel_3")->selected) << "the old one stops spinning";
    EXPECT_TRUE(Named("MenuButton_DetailLevel_1")->selected);
    EXPECT_EQ(menu->menuState, State::selectingSceneLevel) << "a choice keeps the station";
    Press(Named("MenuButton_DifficultyHard"));
    EXPECT_EQ(GenericSceneConfiguration::DIFFICULTY_MODE, Difficulty::hard);
}

TEST_F(Menu, UnknownNamesAreLoggedAndIgnored) {
    // The capture has to exist before the presses whose messages it is asked about.
    LogCapture log;
    // The two names fail in different places: this one matches the difficulty prefix and is
    // rejected by ChooseDifficulty, while the next matches no branch of HandleButton.
    Press(Named("MenuButton_DifficultyWeird"));
    Press(Named("MenuButton_Somewhere"));
    EXPECT_EQ(GenericSceneConfiguration::DIFFICULTY_MODE, Difficulty::medium);
    EXPECT_TRUE(log.Contains("NOTE -> selectedDifficulty not defined: Weird"));
    EXPECT_TRUE(log.Contains("NOTE -> Menu button undefined: MenuButton_Somewhere"));
}

TEST_F(Menu, TheCameraSlidesToEachStationAndBackFadesInAfterTheFirst) {
    EXPECT_FLOAT_EQ(back->GetFading(), 0.0f);
    Press(next);
    engine.Step(static_cast<int>(2.0f * kFps));
    // The camera starts at x 0 and the detail station has index 1, hence 0 + 1 * 120.
    EXPECT_NEAR(menu->menuCamera->transform()->position().x, 120.0f, 0.5f);
    EXPECT_FLOAT_EQ(back->GetFading(), 1.0f);
}

TEST_F(Menu, WithoutAConnectorTheLastContinueOnlyLogs) {
    // Undoes SetUp's assignment, leaving the connector object alive so that the test can still
    // check it was not asked.
    SceneConnector::Singleton = nullptr;
    LogCapture log;
    // Three presses reach the last station, and the fourth takes the branch that needs the
    // connector.
    for (int i = 0; i < 4; ++i) Press(next);
    EXPECT_TRUE(log.Contains("NOTE -> Singleton not defined"));
    EXPECT_FALSE(connector->levelToLoad);
}

}  // namespace
