/*
 * Checks the bounce and the fading of a score text by stepping an engine at 50 frames per second.
 * The fixture starts each test with the bounce at rest and a base scale of 2 in x and y.
 */
#include "game/framework/foundation/GuiScore.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

class ScoreBounce : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Score");
        // scaleAnimation must be set before the component starts, because the spline is built
        // there.
        go->SetActive(false);
        go->transform()->SetLocalScale({2, 2, 1});
        text = go->AddComponent<Text>();
        text->text = "0";
        score = go->AddComponent<GuiScore>();
        score->scaleAnimation = true;
        go->SetActive(true);
        // Lets the component start and take its base scale before a test changes the text.
        engine.Step(1);
    }
    float ScaleX() const { return score->transform()->localScale().x; }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    Text* text = nullptr;
    GuiScore* score = nullptr;
};

TEST_F(ScoreBounce, RestsAtItsBaseScale) {
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(score->transform()->localScale().z, 0.0f);
}

TEST_F(ScoreBounce, ANewTextSwellsForHalfASecond) {
    score->SetText("100");
    EXPECT_EQ(text->text, "100");
    // 12 frames of 0.02 s are 0.24 s of the 0.5 s bounce, near the peak of 2 * 1.5 = 3.
    engine.Step(12);  // about the middle of the bounce
    EXPECT_NEAR(ScaleX(), 3.0f, 0.1f);
    engine.Step(13);  // 0.5 s in all
    EXPECT_TRUE(score->scaleSpline.EndState());
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-3f);
}

TEST_F(ScoreBounce, TheSameTextDoesNotRestartTheBounce) {
    score->SetText("100");
    engine.Step(25);
    score->SetText("100");
    // A restarted bounce would still be running after these 0.1 s, and EndState would be false.
    engine.Step(5);
    EXPECT_TRUE(score->scaleSpline.EndState());
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-3f);
}

TEST_F(ScoreBounce, FadingGoesIntoTheTextAlpha) {
    score->SetFading(0.25f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(text->color.a, 0.25f);
}

}  // namespace
