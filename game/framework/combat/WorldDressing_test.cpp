// World dressing: blinking lights, terrain detail by level, the frame counter, timed destruction.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Terrain.h"
#include "engine/ui/GUIText.h"
#include "game/framework/combat/BasicTerrainSetup.h"
#include "game/framework/combat/FPSCounter.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/LightBlinking.h"
#include "game/framework/combat/TimedObjectDestructor.h"

namespace {

// At this rate 100 steps are two seconds, and half a second is 25 steps.
constexpr float kFps = 50.0f;

// The two lights differ only in the inverse flag, so comparing them after each frame also shows
// that they blink in step.
TEST(WorldDressing, AnInverseBlinkingLightIsOffExactlyWhenItsTwinIsOn) {
    Engine engine{EngineOptions{.simulatedFps = kFps}};
    GameObject* plain = GameObject::Create("Plain");
    Light* plainLight = plain->AddComponent<Light>();
    plain->AddComponent<LightBlinking>();
    GameObject* inverse = GameObject::Create("Inverse");
    Light* inverseLight = inverse->AddComponent<Light>();
    inverse->AddComponent<LightBlinking>()->inverse = true;
    int plainOn = 0;
    for (int frame = 0; frame < 100; ++frame) {
        engine.Step(1);
        EXPECT_NE(plainLight->enabled(), inverseLight->enabled()) << "frame " << frame;
        if (plainLight->enabled()) ++plainOn;
    }
    // Over 100 frames the count may lie between 46 and 54, as the blink period need not line up
    // with the first and last frame.
    EXPECT_NEAR(plainOn, 50, 4) << "on half the time";
}

// One detail level with the terrain values expected from it; the name becomes the last part of the
// test's name.
struct TerrainCase {
    const char* name;
    int level;
    float detailDistance, detailDensity, treeDistance;
};

class TerrainDetail : public ::testing::TestWithParam<TerrainCase> {
  protected:
    // The level is static and would leak into later tests. Resetting it here also works after a
    // failed check.
    void TearDown() override { GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = 3; }
};

TEST_P(TerrainDetail, DistancesFollowTheDetailLevel) {
    Engine engine;
    // The level has to be set before the first step, in which the setup component applies it to
    // the terrain beside it.
    GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = GetParam().level;
    GameObject* go = GameObject::Create("Terrain");
    auto* terrain = go->AddComponent<Terrain>();
    go->AddComponent<BasicTerrainSetup>();
    engine.Step(1);
    EXPECT_FLOAT_EQ(terrain->detailObjectDistance, GetParam().detailDistance);
    EXPECT_FLOAT_EQ(terrain->detailObjectDensity, GetParam().detailDensity);
    EXPECT_FLOAT_EQ(terrain->treeDistance, GetParam().treeDistance);
}

// Level 7 is none of the four: the terrain keeps its own values (80, 1, 2000).
INSTANTIATE_TEST_SUITE_P(Levels, TerrainDetail,
                         ::testing::Values(TerrainCase{"Highest", 0, 250.0f, 0.1f, 200.0f},
                                           TerrainCase{"High", 1, 150.0f, 0.05f, 150.0f},
                                           TerrainCase{"Medium", 2, 50.0f, 0.025f, 50.0f},
                                           TerrainCase{"DefaultLowest", 3, 0.0f, 0.0f, 0.0f},
                                           TerrainCase{"Unknown", 7, 80.0f, 1.0f, 2000.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One frame rate with the text and colour expected for it.
struct FpsCase {
    const char* name;
    float fps;
    const char* text;
    bool yellow;
};

class FrameCounter : public ::testing::TestWithParam<FpsCase> {};

// The two rates sit right at the limit: 29.99 is yellow, while exactly 30 is already blue, so the
// comparison is strict. The text has two decimals even for a whole number.
TEST_P(FrameCounter, ShowsTheAverageInYellowBelowThirty) {
    Engine engine{EngineOptions{.simulatedFps = GetParam().fps}};
    GameObject* go = GameObject::Create("FPS");
    auto* text = go->AddComponent<GUIText>();
    go->AddComponent<FPSCounter>();
    // Ten frames last about a third of a second at either rate, by which time the average must be
    // on display.
    engine.Step(10);
    EXPECT_EQ(text->text, GetParam().text);
    EXPECT_EQ(text->color, GetParam().yellow ? Color::yellow : Color::blue);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameCounter,
                         ::testing::Values(FpsCase{"JustBelowThirty", 29.99f, "29.99 fps", true},
                                           FpsCase{"Thirty", 30.0f, "30.00 fps", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldDressing, ATimedObjectGoesAfterItsTimeAndCanSetItsChildrenLoose) {
    Engine engine{EngineOptions{.simulatedFps = kFps}};
    GameObject* go = GameObject::Create("Smoke");
    GameObject* child = GameObject::Create("Ember");
    child->transform()->SetParent(go->transform(), false);
    // The object is inactive while the time-out and the detach flag are set, so the timer starts
    // with these values rather than its defaults.
    go->SetActive(false);
    auto* timed = go->AddComponent<TimedObjectDestructor>();
    timed->m_TimeOut = 0.5f;
    timed->m_DetachChildren = true;
    go->SetActive(true);
    // 20 steps are 0.4 seconds, short of the time-out; the 10 after them bring it to 0.6, past it.
    engine.Step(20);
    EXPECT_NE(GameObject::Find("Smoke"), nullptr);
    engine.Step(10);
    EXPECT_EQ(GameObject::Find("Smoke"), nullptr);
    // Destroying an object takes its children along, so the child can only be found if it was
    // detached before.
    EXPECT_NE(GameObject::Find("Ember"), nullptr) << "the child was set loose first";
}

}  // namespace
