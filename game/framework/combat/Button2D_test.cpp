/*
 * Checks the screen button's rectangle and the timing of its presses. The fixture places one
 * button on a 1000 by 500 screen, and its subclass counts calls to DoWhenDetected. Geometry cases
 * call Contains directly, while press cases feed scripted input and step the engine at a simulated
 * 50 frames a second, 0.02 s each.
 */
#include "game/framework/combat/Button2D.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"

namespace {

// A button that counts its presses.
class CountingButton : public Button2D {
  public:
    int presses = 0;
    void DoWhenDetected() override { ++presses; }
};

// A button at (0.5, 0.5) of a 1000 × 500 screen, 0.2 × 0.1 of it: x 400 … 600, y 225 … 275.
class ScreenButton : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(1000, 500);
        GameObject* go = GameObject::Create("Button");
        go->transform()->SetPosition(Vector3(0.5f, 0.5f, 0.0f));
        go->transform()->SetLocalScale(Vector3(0.2f, 0.1f, 1.0f));
        button = go->AddComponent<CountingButton>();
        button->pulsable = false;
        // Update fills this field only when a held input is tested, so direct calls to Contains
        // need it set here.
        button->screenDimensions = Vector2(1000, 500);
        engine.Step(1);
    }

    void Hold(const Vector2& at, int frames) {
        Input::SetScriptedMousePosition(at);
        Input::SetScriptedMouseButton(0, true);
        engine.Step(frames);
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    CountingButton* button = nullptr;
};

struct HitCase {
    const char* name;
    Vector2 position;
    Vector2 scaleFactor;
    bool inside;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the row parameter to the existing fixture, which derives from the plain Test class.
class ScreenButtonHit : public ScreenButton, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ScreenButtonHit, CoversItsRectangleInScreenFractionsEdgesIncluded) {
    button->scaleFactor = GetParam().scaleFactor;
    EXPECT_EQ(button->Contains(GetParam().position), GetParam().inside);
}

// With an x factor of 2 the half width is 0.2 of the screen, so x runs from 300 to 700: 301 is
// inside and 299 is not.
INSTANTIATE_TEST_SUITE_P(Positions, ScreenButtonHit,
                         ::testing::Values(HitCase{"LowerLeftCorner", {400, 225}, {1, 1}, true},
                                           HitCase{"LeftOfIt", {399, 225}, {1, 1}, false},
                                           HitCase{"UpperRightCorner", {600, 275}, {1, 1}, true},
                                           HitCase{"RightOfIt", {601, 275}, {1, 1}, false},
                                           HitCase{"BelowIt", {500, 224}, {1, 1}, false},
                                           HitCase{"AboveIt", {500, 276}, {1, 1}, false},
                                           HitCase{"WidenedByItsScaleFactor", {301, 250}, {2, 1}, true},
                                           HitCase{"OutsideEvenWidened", {299, 250}, {2, 1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A point outside still records the limits; the tolerance absorbs float rounding of the fractions.
TEST_F(ScreenButton, TheLimitsAreItsRectangleInPixels) {
    button->Contains(Vector2(0, 0));
    EXPECT_NEAR(button->upLeftLimit.x, 400.0f, 1e-3f);
    EXPECT_NEAR(button->upLeftLimit.y, 275.0f, 1e-3f);
    EXPECT_NEAR(button->downRightLimit.x, 600.0f, 1e-3f);
    EXPECT_NEAR(button->downRightLimit.y, 225.0f, 1e-3f);
}

TEST_F(ScreenButton, AHeldClickOnItPressesItAtMostTenTimesASecond) {
    // 50 frames make one second. The counter loses 0.02 a frame from 0.1, so a press comes about
    // every fifth frame, near ten in all; the bounds leave room for rounding that can stretch a
    // gap to six frames.
    Hold(Vector2(500, 250), 50);
    EXPECT_GE(button->presses, 8);
    EXPECT_LE(button->presses, 11);
}

TEST_F(ScreenButton, AClickBesideItDoesNothing) {
    Hold(Vector2(300, 250), 10);
    EXPECT_EQ(button->presses, 0);
}

TEST_F(ScreenButton, AHalfFadedButtonIgnoresClicksAndTaps) {
    button->manual = true;
    // Below the 1 that WantsTest asks for. The mouse stays held when the touch is added, so the
    // last step refuses both at once.
    button->fading = 0.5f;
    Hold(Vector2(500, 250), 10);
    Input::SimulateTouch(0, TouchPhase::Began, Vector2(500, 250));
    engine.Step(1);
    EXPECT_EQ(button->presses, 0);
}

TEST_F(ScreenButton, ATouchOnItPressesIt) {
    // The pointer is parked outside the rectangle, so only the touch can hit.
    Input::SetScriptedMousePosition(Vector2(10, 10));
    Input::SimulateTouch(0, TouchPhase::Began, Vector2(550, 260));
    engine.Step(1);
    EXPECT_EQ(button->presses, 1);
}

TEST_F(ScreenButton, ATapThatIsBothTheMouseAndATouchPressesOnce) {
    Input::SetScriptedMousePosition(Vector2(500, 250));
    Input::SetScriptedMouseButton(0, true);
    Input::SimulateTouch(0, TouchPhase::Began, Vector2(500, 250));
    engine.Step(1);
    // Both positions hit, but the press comes after the loop over them, so the count is one, not
    // two.
    EXPECT_EQ(button->presses, 1);
}

TEST_F(ScreenButton, AnInactiveButtonIgnoresClicks) {
    button->buttonActive = false;
    Hold(Vector2(500, 250), 10);
    EXPECT_EQ(button->presses, 0);
}

}  // namespace
