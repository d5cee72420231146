/*
 * Checks the touch pad and the axis buttons through the values they leave in the input manager.
 * Pointer handlers are called directly, while finger movement goes through simulated touches that
 * the pad reads in its update. For this reason the pad tests step the engine after moving a
 * finger, and the button test reads its axis straight after the handler.
 */
#include "game/framework/foundation/ZORTouchPad.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Input.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/foundation/ZORAxisTouchButton.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

namespace {

using Manager = ZORCrossPlatformInputManager;

class TouchControls : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override {
        Input::Reset();
        // Covers the axes of all tests in the fixture, whether or not the current one created
        // them.
        for (const char* name : {"PadX", "PadY", "Steer"}) Manager::UnRegisterZORVirtualAxis(name);
    }

    ZORTouchPad* MakePad(ZORTouchPad::ControlStyle style) {
        GameObject* go = GameObject::Create("Pad");
        // Names and style are set while inactive, because enabling registers the axes under the
        // names it finds.
        go->SetActive(false);
        go->transform()->SetPosition({100, 100, 0});
        auto* pad = go->AddComponent<ZORTouchPad>();
        pad->controlStyle = style;
        pad->horizontalAxisName = "PadX";
        pad->verticalAxisName = "PadY";
        go->SetActive(true);
        // Lets Start run, which takes (100, 100) as the centre.
        engine.Step(1);
        return pad;
    }
    static PointerEventData Finger(int id, float x, float y) {
        PointerEventData data;
        data.pointerId = id;
        data.position = Vector2(x, y);
        return data;
    }

    // 50 frames per second make one step 0.02 seconds, the figure the button test relies on.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

// The finger is at (30, 40) from the centre, a distance of 50, so the direction is (0.6, 0.8).
TEST_F(TouchControls, PadGivesTheUnitDirectionFromItsCentre) {
    ZORTouchPad* pad = MakePad(ZORTouchPad::ControlStyle::Absolute);
    pad->OnPointerDown(Finger(0, 100, 100));
    // The touch id must equal the pressed pointer's id, or the pad finds no finger to follow.
    Input::SimulateTouch(0, TouchPhase::Moved, {130, 140});
    engine.Step(1);
    EXPECT_NEAR(Manager::GetAxis("PadX"), 0.6f, 1e-4f);
    EXPECT_NEAR(Manager::GetAxis("PadY"), 0.8f, 1e-4f);
    // The release writes zero at once, so no step is needed before the check.
    pad->OnPointerUp(Finger(0, 130, 140));
    EXPECT_FLOAT_EQ(Manager::GetAxis("PadX"), 0.0f);
}

// The press moves the centre to (40, 40), and the finger stays there, so normalizing must yield
// zero and not a division by zero.
TEST_F(TouchControls, ATouchOnTheCentreHasNoDirection) {
    ZORTouchPad* pad = MakePad(ZORTouchPad::ControlStyle::Relative);
    pad->OnPointerDown(Finger(0, 40, 40));  // relative: the press is the centre
    Input::SimulateTouch(0, TouchPhase::Stationary, {40, 40});
    engine.Step(1);
    EXPECT_FLOAT_EQ(Manager::GetAxis("PadX"), 0.0f);
    EXPECT_FLOAT_EQ(Manager::GetAxis("PadY"), 0.0f);
}

TEST_F(TouchControls, DisablingThePadRemovesItsAxes) {
    ZORTouchPad* pad = MakePad(ZORTouchPad::ControlStyle::Absolute);
    EXPECT_TRUE(Manager::AxisExists("PadX"));
    pad->gameObject()->SetActive(false);
    EXPECT_FALSE(Manager::AxisExists("PadX"));
    EXPECT_FALSE(Manager::AxisExists("PadY"));
}

// Both buttons drive the same axis from opposite sides. The press moves it from 0 to 0.06 and the
// release takes one equal step back to 0.
TEST_F(TouchControls, AxisButtonsStepTowardTheirValueAndFindTheirPair) {
    auto makeButton = [](float value) {
        GameObject* go = GameObject::Create("Arrow");
        go->SetActive(false);
        auto* button = go->AddComponent<ZORAxisTouchButton>();
        button->axisName = "Steer";
        button->axisValue = value;
        // Both buttons must share the axis name before they are enabled and look for each other.
        go->SetActive(true);
        return button;
    };
    ZORAxisTouchButton* right = makeButton(1.0f);
    ZORAxisTouchButton* left = makeButton(-1.0f);
    engine.Step(1);
    right->OnPointerDown(Finger(0, 0, 0));
    // One step of responseSpeed × frame time: 3 × 0.02.
    EXPECT_NEAR(Manager::GetAxis("Steer"), 0.06f, 1e-5f);
    // Pressing one button is enough here for both to hold a reference to each other.
    EXPECT_EQ(left->m_PairedWith.get(), right);
    EXPECT_EQ(right->m_PairedWith.get(), left);
    right->OnPointerUp(Finger(0, 0, 0));
    EXPECT_NEAR(Manager::GetAxis("Steer"), 0.0f, 1e-5f);
}

}  // namespace
