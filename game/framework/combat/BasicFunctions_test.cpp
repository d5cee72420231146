/*
 * Checks the static combat helpers against live engine objects: the ancestor search, the message
 * display and the difficulty factor. Both fixtures hold an Engine, and the cases build the objects
 * they need inside it. The difficulty mode is static and outlives a case, so the teardowns put it
 * back to medium. The factor is tested from a table whose rows run as separate named tests.
 */
#include "game/framework/combat/BasicFunctions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/ConfigSaver.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/foundation/GenericEnemyBase.h"

namespace {

using combat::BasicFunctions;
using Difficulty = GenericSceneConfiguration::Difficulty;

GameObject* ChildOf(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The display reads its settings file at creation: each case gets a folder of its own.
class CombatBasicFunctions : public ::testing::Test {
  protected:
    void SetUp() override {
        // The path has to change before the test body creates a display, which reads its settings
        // then.
        Application::SetPersistentDataPath(folder.string());
        ConfigSaver::Unload();
    }
    void TearDown() override {
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium;
        ConfigSaver::Unload();
        Application::SetPersistentDataPath("");
        // A folder that was never created is no error for remove_all, so a case that wrote nothing
        // passes too.
        std::filesystem::remove_all(folder);
    }
    // Evaluated while the fixture is built, when current_test_info already names the running case;
    // that name keeps the folders of this fixture's cases apart.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("deadcity_combat_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Engine engine;
};

// Two characters sit on one chain, Outer over Inner over Hand, so the search from Hand must stop
// at Inner's.
TEST_F(CombatBasicFunctions, ParentWalksFindTheNearestOwnerAboveOrNone) {
    GameObject* outer = GameObject::Create("Outer");
    auto* outerCharacter = outer->AddComponent<MainCharacter>();
    GameObject* inner = ChildOf(outer, "Inner");
    auto* innerCharacter = inner->AddComponent<MainCharacter>();
    GameObject* hand = ChildOf(inner, "Hand");
    GameObject* loose = GameObject::Create("Loose");

    EXPECT_EQ(BasicFunctions::GetParentMainCharacter(hand->transform()), innerCharacter);
    EXPECT_EQ(BasicFunctions::GetParentMainCharacter(inner->transform()), innerCharacter);
    EXPECT_EQ(BasicFunctions::GetParentMainCharacter(outer->transform()), outerCharacter);
    EXPECT_EQ(BasicFunctions::GetParentMainCharacter(loose->transform()), nullptr);
    EXPECT_EQ(BasicFunctions::GetParentMainCharacter(nullptr), nullptr);

    // Added to Outer alone, so the search from Hand has to climb past Inner, which has no enemy.
    auto* enemy = outer->AddComponent<GenericEnemyBase>();
    EXPECT_EQ(BasicFunctions::GetParentGenericEnemyBase(hand->transform()), enemy);
    EXPECT_EQ(BasicFunctions::GetParentGenericEnemyBase(loose->transform()), nullptr);
}

TEST_F(CombatBasicFunctions, BasicMessageReachesALiveDisplayOnly) {
    BasicFunctions::ShowBasicMessage("LIFE RESTORED!", 2.0f);  // no display: nothing happens

    GameObject* hudObject = GameObject::Create("HUD");
    auto* hud = hudObject->AddComponent<MainHUD>();
    hud->BasicMessage = ChildOf(hudObject, "BasicMessage")->AddComponent<Text>();
    MainHUD::Singleton = hud;
    BasicFunctions::ShowBasicMessage("YOU NEED AMMO!", 2.0f);
    EXPECT_EQ(hud->BasicMessage->text, "YOU NEED AMMO!");
    EXPECT_FLOAT_EQ(hud->basicMessageCounter, 2.0f);

    // The test leaves the singleton assigned, so the next call depends on the reference noticing
    // that its target is gone.
    Object::DestroyImmediate(hudObject);
    BasicFunctions::ShowBasicMessage("REPOSIONATED!", 2.0f);  // a destroyed display reads as absent
}

struct DifficultyCase {
    const char* name;
    bool connector;
    Difficulty difficulty;
    float multiplier;
};

// gtest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const DifficultyCase& c, std::ostream* os) {
    *os << c.name;
}

class DifficultyMultiplier : public ::testing::TestWithParam<DifficultyCase> {
  protected:
    void TearDown() override { GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium; }
    Engine engine;
};

TEST_P(DifficultyMultiplier, FollowsTheChosenDifficultyOnlyUnderAConnector) {
    const DifficultyCase& row = GetParam();
    // The other rows need the singleton to read as null, even when an earlier row has assigned it.
    if (row.connector) {
        combat::SceneConnector::Singleton =
            GameObject::Create("Connector")->AddComponent<combat::SceneConnector>();
    }
    GenericSceneConfiguration::DIFFICULTY_MODE = row.difficulty;
    EXPECT_FLOAT_EQ(BasicFunctions::GetDifficultyMultiplier(), row.multiplier);
}

// The lambda makes each row's name the test's suffix, so the names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Rows, DifficultyMultiplier,
                         ::testing::Values(
                             // Without a connector the difficulty is ignored.
                             DifficultyCase{"NoConnectorHard", false, Difficulty::hard, 1.0f},
                             DifficultyCase{"NoConnectorMedium", false, Difficulty::medium, 1.0f},
                             DifficultyCase{"Easy", true, Difficulty::easy, 1.0f},
                             DifficultyCase{"Medium", true, Difficulty::medium, 2.0f},
                             DifficultyCase{"Hard", true, Difficulty::hard, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
