/*
 * Checks that a scene's settings reach the renderer once, on the first frame, and only if a main
 * camera exists by then. The fixture puts the static detail level, the fog and the quality back to
 * known values, since a static keeps its value from one test to the next. The tests differ in
 * whether the camera is created before or after the first step.
 */
#include "game/framework/combat/GenericSceneConfiguration.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace {

class SceneConfiguration : public ::testing::Test {
  protected:
    // The engine member is already built when this body runs, so these values replace whatever the
    // engine set up.
    SceneConfiguration() {
        GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = 3;
        RenderSettings::SetFog(false);
        QualitySettings::SetQualityLevel(0);
    }

    Camera* MainCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }

    GenericSceneConfiguration* Configuration() {
        auto* configuration = GameObject::Create("Configuration")->AddComponent<GenericSceneConfiguration>();
        configuration->FogEnabled = true;
        configuration->CameraFarDistance = 750.0f;
        return configuration;
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

TEST_F(SceneConfiguration, AppliesFogFarDistanceAndTheQualityBelowTheDetailLevel) {
    Camera* camera = MainCamera();
    GenericSceneConfiguration* configuration = Configuration();
    engine.Step(1);
    EXPECT_EQ(GenericSceneConfiguration::Singleton.get(), configuration);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(camera->farClipPlane, 750.0f);
    // Detail level 3 gives quality 2, one below it.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(SceneConfiguration, AppliesOnlyOnce) {
    Camera* camera = MainCamera();
    Configuration();
    engine.Step(1);
    // A second application would bring back 750.
    camera->farClipPlane = 100.0f;
    engine.Step(5);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 100.0f);
}

TEST_F(SceneConfiguration, WithoutACameraOnItsFirstFrameTheSceneKeepsTheEngineSettings) {
    Configuration();
    engine.Step(1);
    Camera* camera = MainCamera();
    engine.Step(5);
    EXPECT_FALSE(RenderSettings::fog());
    // The camera's own default, not the configured 750.
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
