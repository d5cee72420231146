/*
 * Steps an engine at 10 frames per second and checks the light timer through a probe that counts
 * its hook calls. Each frame takes 0.1 s off the remaining time, so hook counts and remaining
 * times can be worked out from the number of steps.
 */
#include "game/framework/foundation/GenericTrafficLightBase.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

// Counts the state hooks of a light.
class LightHookProbe : public GenericTrafficLightBase {
  public:
    int greens = 0;
    int reds = 0;
    void DoOnGreen() override { ++greens; }
    void DoOnRed() override { ++reds; }
};

REGISTER_COMPONENT(LightHookProbe, GenericTrafficLightBase) {}

namespace {

class TrafficLightTimer : public ::testing::Test {
  protected:
    // Built inactive so the scene values are in place before the creation step.
    LightHookProbe* MakeLight(float green, float red, bool inversed) {
        GameObject* go = GameObject::Create("Light");
        go->SetActive(false);
        auto* light = go->AddComponent<LightHookProbe>();
        light->timeInGreen = green;
        light->timeInRed = red;
        light->inversed = inversed;
        go->SetActive(true);
        return light;
    }

    Engine engine{EngineOptions{.simulatedFps = 10.0f}};
};

TEST_F(TrafficLightTimer, ZeroGreenTurnsRedOnTheFirstFrameWithoutTheGreenHook) {
    // The remaining time starts at 0, so the first update goes straight to the switch and then
    // subtracts its frame: 3.0 − 0.1 = 2.9. The first red hook follows one frame later.
    LightHookProbe* light = MakeLight(0.0f, 3.0f, false);
    engine.Step(1);
    EXPECT_TRUE(light->GetRed());
    EXPECT_EQ(light->greens, 0);
    EXPECT_EQ(light->reds, 0);
    EXPECT_NEAR(light->GetActualStateTime(), 2.9f, 1e-4f);
    engine.Step(1);
    EXPECT_EQ(light->reds, 1);
}

TEST_F(TrafficLightTimer, CyclesWithItsTwoTimes) {
    LightHookProbe* light = MakeLight(1.0f, 0.5f, false);
    engine.Step(10);  // 1 s of green hooks
    EXPECT_FALSE(light->GetRed());
    EXPECT_EQ(light->greens, 10);
    engine.Step(1);  // the switching frame runs no hook
    EXPECT_TRUE(light->GetRed());
    EXPECT_EQ(light->reds, 0);
    engine.Step(5);
    EXPECT_EQ(light->reds, 5);
    engine.Step(1);
    EXPECT_FALSE(light->GetRed());
}

TEST_F(TrafficLightTimer, InversedStartsRedAndResetRefillsTheCurrentState) {
    LightHookProbe* light = MakeLight(5.0f, 2.0f, true);
    EXPECT_TRUE(light->GetRed());
    EXPECT_FLOAT_EQ(light->GetActualStateTime(), 2.0f);
    // Five frames leave 1.5 of the 2 seconds. Reset refills the time without changing the state,
    // so it returns to the red time and not to the 5 seconds of green.
    engine.Step(5);
    light->Reset();
    EXPECT_FLOAT_EQ(light->GetActualStateTime(), 2.0f);
}

}  // namespace
