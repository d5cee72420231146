/*
 * Steps a simulated engine at 60 frames a second past a button's one-second lock and checks the
 * button just before and just after the lock ends. A last test stops game time to show that the
 * wait follows it.
 */
#include "game/campaign/activatenext.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int Frames(float seconds) {
    // Adds half a frame before truncating, so 0.9 s gives 54 even when the division lands just
    // under.
    return static_cast<int>(seconds / kFrame + 0.5f);
}

class NextButton : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* object = GameObject::Create("next");
        // Inactive until a test shows it, so the lock starts there.
        object->SetActive(false);
        button = object->AddComponent<Button>();
        object->AddComponent<activatenext>();
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }

    Engine engine{EngineOptions{.simulatedFps = 60.0f}};
    Button* button = nullptr;
};

TEST_F(NextButton, IsUnusableForOneSecondEachTimeItIsShown) {
    for (int showing = 0; showing < 2; ++showing) {
        button->gameObject()->SetActive(true);
        EXPECT_FALSE(button->interactable());
        engine.Step(Frames(0.9f));
        EXPECT_FALSE(button->interactable());
        engine.Step(Frames(0.2f));
        EXPECT_TRUE(button->interactable());
        button->gameObject()->SetActive(false);
    }
}

TEST_F(NextButton, TheWaitDoesNotAdvanceWhileTheGameIsFrozen) {
    Time::SetTimeScale(0.0f);
    button->gameObject()->SetActive(true);
    engine.Step(Frames(3.0f));
    EXPECT_FALSE(button->interactable());
    Time::SetTimeScale(1.0f);
    engine.Step(Frames(1.1f));
    EXPECT_TRUE(button->interactable());
}

}  // namespace
