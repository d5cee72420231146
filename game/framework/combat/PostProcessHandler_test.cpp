/*
 * Puts three effects on a main camera and checks which are enabled after the handler has run, with
 * and without a scene configuration. The handler sits on another object, so it has to reach the
 * effects through the camera.
 */
#include "game/framework/combat/PostProcessHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Blur.h"
#include "engine/render/effects/Grayscale.h"
#include "engine/render/effects/SepiaTone.h"
#include "game/framework/combat/GenericSceneConfiguration.h"

namespace {

class ScreenEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pause flag is static, so it is reset before and after each test.
        GenericSceneConfiguration::PAUSE_MODE = false;
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        // The effects start enabled, so one found disabled was switched off by the handler.
        grayscale = eye->AddComponent<Grayscale>();
        sepia = eye->AddComponent<SepiaTone>();
        blur = eye->AddComponent<Blur>();
        handler = GameObject::Create("Effects")->AddComponent<PostProcessHandler>();
    }
    void TearDown() override { GenericSceneConfiguration::PAUSE_MODE = false; }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    Grayscale* grayscale = nullptr;
    SepiaTone* sepia = nullptr;
    Blur* blur = nullptr;
    PostProcessHandler* handler = nullptr;
};

TEST_F(ScreenEffects, FollowTheSceneConfigurationOnceAndBlurOnlyWhilePaused) {
    auto* configuration = GameObject::Create("Configuration")->AddComponent<GenericSceneConfiguration>();
    configuration->GrayScale = true;
    engine.Step(1);
    EXPECT_TRUE(grayscale->enabled());
    // Only grayscale was asked for, so sepia must have been switched off.
    EXPECT_FALSE(sepia->enabled());
    EXPECT_FALSE(blur->enabled());
    GenericSceneConfiguration::PAUSE_MODE = true;
    engine.Step(1);
    EXPECT_TRUE(blur->enabled());
    // Switched off by hand while the configuration still asks for it; applying the configuration
    // again would turn it back on.
    grayscale->SetEnabled(false);
    engine.Step(1);
    EXPECT_FALSE(grayscale->enabled());  // applied once only
}

TEST_F(ScreenEffects, WithoutASceneConfigurationNothingChanges) {
    GenericSceneConfiguration::PAUSE_MODE = true;
    engine.Step(2);
    EXPECT_TRUE(grayscale->enabled());
    EXPECT_TRUE(sepia->enabled());
    EXPECT_TRUE(blur->enabled());
    // Start sets the singleton even when there is no configuration to apply.
    EXPECT_EQ(PostProcessHandler::Singleton.get(), handler);
}

}  // namespace
