/*
 * Checks how fading drives the texture's alpha and the element's place on screen. Hiding is a move
 * to a far position, so the tests read the position to tell hidden from shown.
 */
#include "game/framework/combat/GuiElement.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GUITexture.h"

namespace {

class ScreenTexture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Flash");
        go->transform()->SetPosition(Vector3(0.5f, 0.5f, 0));
        texture = go->AddComponent<GUITexture>();
        element = go->AddComponent<GuiElement>();
        // Start records the base position in this step; Show needs it to bring the element back.
        engine.Step(1);
    }

    Vector3 At() const { return element->transform()->position(); }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GUITexture* texture = nullptr;
    GuiElement* element = nullptr;
};

TEST_F(ScreenTexture, IsDrawnAtHalfItsFading) {
    element->SetFading(0.6f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(texture->color.a, 0.3f);
}

TEST_F(ScreenTexture, FadingOutPastZeroHidesItAndFadingInPastOneShowsIt) {
    element->SetFading(0.2f);
    // 0.2 less 0.5 falls below zero, so the fading is held at 0.
    element->SetFadingAndHide(0.5f, false);
    EXPECT_FLOAT_EQ(element->Fading(), 0.0f);
    EXPECT_EQ(At(), GuiElement::kHiddenPosition);
    element->SetFadingAndHide(0.5f, true);
    EXPECT_FLOAT_EQ(element->Fading(), 0.5f);
    EXPECT_EQ(At(), Vector3(0.5f, 0.5f, 0));
    // 0.5 plus 0.7 passes one and is held at 1.
    element->SetFadingAndHide(0.7f, true);
    EXPECT_FLOAT_EQ(element->Fading(), 1.0f);
    EXPECT_EQ(At(), Vector3(0.5f, 0.5f, 0));
}

TEST_F(ScreenTexture, FadingExactlyToZeroHidesIt) {
    element->SetFading(0.5f);
    // Exactly 0 misses the below-zero branch and is hidden by the check at the method's end.
    element->SetFadingAndHide(0.5f, false);
    EXPECT_EQ(At(), GuiElement::kHiddenPosition);
}

TEST_F(ScreenTexture, PlainFadingStepsStayWithinZeroAndOne) {
    // The form with two arguments steps from the current value, already 1 here, while the form
    // with one sets it.
    element->SetFading(0.5f, true);
    element->SetFading(0.7f, true);
    EXPECT_FLOAT_EQ(element->Fading(), 1.0f);
    element->DecrementFading(1.5f);
    EXPECT_FLOAT_EQ(element->Fading(), 0.0f);
}

}  // namespace
