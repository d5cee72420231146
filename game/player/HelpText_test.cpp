/*
 * Drives HelpText through its prompt, fade and list phases by writing walker and key input by hand
 * and stepping the engine. Each test checks which text is set, whether it is enabled and how
 * opaque it is.
 */
#include "game/player/HelpText.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/GUIText.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"

namespace {

// Seconds relies on one engine step lasting 1/60 s, so 4.5 s becomes 270 steps.
constexpr int kFps = 60;

// A player whose walker and input are written by hand (both switched off), and the help text.
class HelpTextFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* player = GameObject::Create("FPS Player");
        walker = player->AddComponent<FPSRigidBodyWalker>();
        // Switched off so that the component's own update cannot overwrite the values a test
        // writes.
        walker->SetEnabled(false);
        input = player->AddComponent<InputControl>();
        input->SetEnabled(false);
        GameObject* go = GameObject::Create("HelpHud");
        text = go->AddComponent<GUIText>();
        help = go->AddComponent<HelpText>();
        help->textColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
        engine.Step(1);
    }

    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    // The second step, with the key up, re-arms the toggle; without it a following press would be
    // taken for the same one.
    void PressHelp() {
        input->helpPress = true;
        engine.Step(1);
        input->helpPress = false;
        engine.Step(1);
    }
    float Alpha() { return text->material()->color().a; }

    Engine engine;
    FPSRigidBodyWalker* walker = nullptr;
    InputControl* input = nullptr;
    GUIText* text = nullptr;
    HelpText* help = nullptr;
};

// 20 s is far beyond the five-second wait, so only the missing movement holds the fade back.
TEST_F(HelpTextFixture, APlayerWhoNeverMovesKeepsThePrompt) {
    Seconds(20.0f);
    EXPECT_EQ(text->text, HelpText::kPrompt);
    EXPECT_TRUE(text->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(HelpTextFixture, AnEarlyMoveFadesThePromptAfterFiveSecondsOverOneSecond) {
    walker->inputY = 1.0f;
    engine.Step(1);
    walker->inputY = 0.0f;
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // still inside the five seconds
    // About 5.5 s after the start, halfway through the fade, so the prompt text is still in place.
    Seconds(1.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(text->text, HelpText::kPrompt);
    Seconds(1.0f);
    // Faded: the controls list replaces the prompt, hidden until the help key.
    EXPECT_EQ(text->text, HelpText::kControls);
    EXPECT_FALSE(text->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    PressHelp();
    EXPECT_TRUE(text->enabled());
    PressHelp();
    EXPECT_FALSE(text->enabled());
}

// The first press only swaps in the hidden list; the second one opens it.
TEST_F(HelpTextFixture, TheHelpKeyBeforeTheFadeSkipsToTheList) {
    Seconds(1.0f);
    PressHelp();
    EXPECT_EQ(text->text, HelpText::kControls);
    EXPECT_FALSE(text->enabled());
    PressHelp();
    EXPECT_TRUE(text->enabled());
}

}  // namespace
