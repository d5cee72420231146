/*
 * Runs the scene connector against a fake build list and scripted keys. The fixture registers five
 * scenes, each of which creates an object named after itself, so a test can tell which one was
 * really loaded; the build list is set per test.
 */
#include "game/framework/vehicles/car/SceneConnector.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"

namespace {

class CarSceneConnector : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"boot", "first", "second", "third", "fourth"})
            SceneManager::RegisterScene(name, [name] { GameObject::Create(std::string("In ") + name); });
    }
    // Clears scripted keys so that a held one does not leak into the next test.
    void TearDown() override { Input::Reset(); }

    car::SceneConnector* Connector() {
        return GameObject::Create("SceneConnector")->AddComponent<car::SceneConnector>();
    }

    Engine engine;
};

TEST_F(CarSceneConnector, WithScenesInTheBuildItLoadsItsLevelAndSurvives) {
    SceneManager::SetBuildScenes({"boot", "first", "second", "third", "fourth"});
    car::SceneConnector* connector = Connector();
    engine.Step(2);
    // `actualLevel` starts at 1, and "boot" takes index 0, so "first" is loaded.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    EXPECT_NE(GameObject::Find("In first"), nullptr);
    ASSERT_TRUE(Ref<car::SceneConnector>(connector));
    EXPECT_TRUE(connector->gameObject()->activeSelf());

    // Key 3 maps to index 3, which is "third" because counting starts at "boot".
    Input::SetScriptedKey(KeyCode::Alpha3, true);
    engine.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "third");
    EXPECT_EQ(connector->actualLevel, 3);
    Input::SetScriptedKey(KeyCode::Alpha3, false);
    connector->LoadLevel(4);
    engine.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "fourth");
}

TEST_F(CarSceneConnector, WithoutABuildListItWarnsAndSwitchesItselfOff) {
    // A single scene fails the "more than one" test in Start, so nothing is loaded.
    SceneManager::SetBuildScenes({"boot"});
    LogCapture log;
    car::SceneConnector* connector = Connector();
    engine.Step(1);
    EXPECT_TRUE(
        log.Contains(LogSeverity::Warning,
                     "WARNING: You need to include scenes in the proper way inside Build Settings to run "
                     "this scene, see the documentation to see how"));
    EXPECT_FALSE(connector->gameObject()->activeSelf());
}

}  // namespace
