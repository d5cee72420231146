/*
 * Steps an engine through the scene fade and checks the image's alpha, its colour and the final
 * switch-off. The fixture builds the object, and each test then advances time in seconds.
 */
#include "game/menus/LevelLoadFade.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

class SceneFade : public ::testing::Test {
  protected:
    void Build(Color tint = Color(0.0f, 0.0f, 0.0f, 0.0f)) {
        GameObject* go = GameObject::Create("Fade");
        image = go->AddComponent<Image>();
        // Starts as faint white so that the change to opaque black on enabling is visible.
        image->color = Color(1.0f, 1.0f, 1.0f, 0.3f);
        // Inactive while the tint is set, so OnEnable runs only at the reactivation below.
        go->SetActive(false);
        fade = go->AddComponent<LevelLoadFade>();
        fade->tempColor = tint;
        go->SetActive(true);
    }
    // Rounds to whole frames at 60 a second: 1.9 s becomes 114 steps.
    void Seconds(float s) { engine.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    Engine engine;
    Image* image = nullptr;
    LevelLoadFade* fade = nullptr;
};

TEST_F(SceneFade, BlackForTwoSecondsHalfwayAtThreeAndAHalfGoneAtFive) {
    Build();
    EXPECT_EQ(image->color, Color(0.0f, 0.0f, 0.0f, 1.0f));
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    Seconds(1.6f);  // 1.5 s into the fade
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(fade->tempColor.a, image->color.a, 1e-6f);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    // 5.1 s in total, just past the 2 s hold and 3 s fade.
    Seconds(1.6f);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(SceneFade, FadesInItsOwnColour) {
    Build(Color(1.0f, 0.0f, 0.0f, 0.0f));
    Seconds(3.0f);
    EXPECT_EQ(image->color.r, 1.0f);
    EXPECT_EQ(image->color.g, 0.0f);
}

TEST_F(SceneFade, FrozenTimeHoldsTheFade) {
    Build();
    // Half a second into the fade, so a held alpha lies between 1 and 0.
    Seconds(2.5f);
    const float held = image->color.a;
    Time::SetTimeScale(0.0f);
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(image->color.a, held);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    Time::SetTimeScale(1.0f);
    Seconds(3.0f);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

}  // namespace
