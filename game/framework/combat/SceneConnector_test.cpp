/*
 * Runs the connector through real scene loads at a simulated 50 frames a second. The boot scene
 * holds the connector, its camera and its cover, and the other two scenes each hold one marked
 * object, so finding a mark proves which scene was loaded. A full fade takes half a second, about
 * 25 frames, and the frame limits in the tests follow from that.
 */
#include "game/framework/combat/SceneConnector.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericSceneConfiguration.h"

namespace {

using combat::SceneConnector;

// A boot scene with the connector, its camera and its cover, then a menu and a level marked by an object.
class Connector : public ::testing::Test {
  protected:
    void SetUp() override {
        GenericSceneConfiguration::PAUSE_MODE = false;
        SceneManager::RegisterScene("connector_boot", [] {
            GameObject::Create("SceneConnectorCamera");
            GameObject* connector = GameObject::Create("SceneConnector");
            GameObject* cover = GameObject::Create("LoadingBG");
            // As a child of the connector the cover survives the loads along with it.
            cover->transform()->SetParent(connector->transform(), false);
            auto* fader = cover->AddComponent<Fadeable>();
            fader->manual = true;
            fader->fading = 0.0f;
            // Added last, when the camera and the cover that Start looks up by name already exist.
            connector->AddComponent<SceneConnector>();
        });
        SceneManager::RegisterScene("connector_menu", [] { GameObject::Create("MenuMark"); });
        SceneManager::RegisterScene("connector_level", [] { GameObject::Create("LevelMark"); });
        // The position in this list is the build index: boot 0, menu 1, level 2.
        SceneManager::SetBuildScenes({"connector_boot", "connector_menu", "connector_level"});
        ASSERT_TRUE(SceneManager::LoadSceneNow("connector_boot"));
        // Start has run by the end of this step, so Singleton and LoadingBG can be read.
        engine.Step(1);
        connector = SceneConnector::Singleton.get();
        ASSERT_NE(connector, nullptr);
        cover = connector->LoadingBG.get();
        ASSERT_NE(cover, nullptr);
    }

    // Frames until `mark` exists, at most `limit`.
    int FramesUntil(const char* mark, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Step(1);
            if (GameObject::Find(mark) != nullptr) return frame;
        }
        // Not a possible frame count, so a timeout fails the callers' checks for more than zero.
        return -1;
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    SceneConnector* connector = nullptr;
    Fadeable* cover = nullptr;
};

TEST_F(Connector, BootHidesItsCameraAndLoadsTheMenuAfterHalfASecondOfFadeIn) {
    ASSERT_TRUE(connector->SceneConnectorCamera);
    EXPECT_FALSE(connector->SceneConnectorCamera->activeSelf());
    const int frames = FramesUntil("MenuMark", 60);
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 28);
    EXPECT_FALSE(connector->levelToLoad);
    EXPECT_EQ(SceneConnector::Singleton.get(), connector);  // it survived the load
}

TEST_F(Connector, TheCoverFadesOutAfterTheLoad) {
    ASSERT_GT(FramesUntil("MenuMark", 60), 0);
    EXPECT_NEAR(cover->GetFading(), 1.0f, 0.05f);
    // 13 frames are 0.26 seconds, about half of the fade-out; the 20 after that go well past its
    // end.
    engine.Step(13);
    EXPECT_GT(cover->GetFading(), 0.0f);
    EXPECT_LT(cover->GetFading(), 1.0f);
    engine.Step(20);
    EXPECT_FLOAT_EQ(cover->GetFading(), 0.0f);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

TEST_F(Connector, AReloadWhilePendingOnlyChangesTheTarget) {
    engine.Step(10);
    const float partway = cover->GetFading();
    connector->GoToLevelByIndex(2);
    EXPECT_FLOAT_EQ(cover->GetFading(), partway);
    // About 15 frames of fade remain after the first ten, so 30 are enough only if the fade was
    // not started over.
    EXPECT_GT(FramesUntil("LevelMark", 30), 0);
    EXPECT_EQ(GameObject::Find("MenuMark"), nullptr);
}

TEST_F(Connector, BackToTheMenuClearsThePause) {
    ASSERT_GT(FramesUntil("MenuMark", 60), 0);
    connector->GoToLevelByIndex(2);
    ASSERT_GT(FramesUntil("LevelMark", 60), 0);
    GenericSceneConfiguration::PAUSE_MODE = true;
    // Long enough for the whole fade-out in the level, which must leave the pause alone.
    engine.Step(30);
    EXPECT_TRUE(GenericSceneConfiguration::PAUSE_MODE);
    connector->GoToMenu();
    ASSERT_GT(FramesUntil("MenuMark", 60), 0);
    // The update that issues the load returns before the pause is cleared, so one more is needed.
    engine.Step(1);
    EXPECT_FALSE(GenericSceneConfiguration::PAUSE_MODE);
}

}  // namespace
