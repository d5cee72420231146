/*
 * Drives InputControl through scripted keys, mouse buttons and named TouchInput controls, and
 * checks the flags and axes after each engine step. The fixture puts an FPSPlayer and an
 * InputControl on one object and steps once, so Start has found the player before a test begins.
 * The Key helper changes one key and steps a frame, which lets a test look at exactly the frame in
 * which the key changed. The cases run from keys and axes to the dead zone, the D-pad latches and
 * the pause in polling during a restart.
 */
#include "game/player/InputControl.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Input.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/FPSPlayer.h"

namespace {

class InputFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        GameObject* go = GameObject::Create("FPS Player");
        // The player has to be on the object before the first step, because InputControl looks it
        // up once, in Start.
        player = go->AddComponent<FPSPlayer>();
        input = go->AddComponent<InputControl>();
        engine.Step(1);
    }

    // Holds `key` for the next frame and steps into it.
    void Key(KeyCode key, bool down) {
        // A scripted key keeps its state over later steps until it is set again, so a test has to
        // release what it pressed.
        Input::SetScriptedKey(key, down);
        engine.Step(1);
    }

    Engine engine;
    FPSPlayer* player = nullptr;
    InputControl* input = nullptr;
};

TEST_F(InputFixture, StartFindsThePlayer) {
    EXPECT_EQ(input->FPSPlayerComponent.get(), player);
}

TEST_F(InputFixture, PressLastsOneFrameAndHoldFollowsTheKey) {
    Key(KeyCode::Space, true);
    EXPECT_TRUE(input->jumpPress);
    EXPECT_TRUE(input->jumpHold);
    // The key is still down in this second frame: the press is over, but the hold goes on.
    engine.Step(1);
    EXPECT_FALSE(input->jumpPress);
    EXPECT_TRUE(input->jumpHold);
    Key(KeyCode::Space, false);
    EXPECT_FALSE(input->jumpHold);
}

TEST_F(InputFixture, DesktopKeysReachTheirFlags) {
    // A pointer to member names the flag, so one loop can check press flags and hold flags alike.
    struct Case {
        KeyCode key;
        bool InputControl::*flag;
        const char* name;
    } cases[] = {
        {KeyCode::R, &InputControl::reloadPress, "reload"},
        {KeyCode::B, &InputControl::fireModePress, "fire mode"},
        {KeyCode::F, &InputControl::usePress, "use"},
        {KeyCode::K, &InputControl::medkit, "first aid on Drop Weapon"},
        {KeyCode::Backspace, &InputControl::medkit, "first aid on Backspace"},
        {KeyCode::T, &InputControl::bulletTimePress, "bullet time"},
        {KeyCode::F1, &InputControl::helpPress, "help"},
        {KeyCode::Tab, &InputControl::pausePress, "pause"},
        {KeyCode::P, &InputControl::pausePress, "pause on P"},
        {KeyCode::Escape, &InputControl::menuPress, "main menu"},
        {KeyCode::F2, &InputControl::menuPress, "main menu on F2"},
        {KeyCode::V, &InputControl::meleePress, "melee"},
        {KeyCode::Z, &InputControl::deadzonePress, "dead-zone aiming"},
        {KeyCode::Backslash, &InputControl::selectGrenPress, "select grenade"},
        {KeyCode::C, &InputControl::toggleCameraHold, "camera on C"},
        {KeyCode::Mouse2, &InputControl::toggleCameraHold, "camera on the middle button"},
        {KeyCode::H, &InputControl::holsterPress, "holster"},
        {KeyCode::Alpha3, &InputControl::selectWeap3Press, "weapon 3"},
        {KeyCode::Alpha0, &InputControl::selectWeap0Press, "weapon 0"},
        {KeyCode::LeftShift, &InputControl::sprintHold, "sprint"},
        {KeyCode::LeftControl, &InputControl::crouchHold, "crouch"},
        {KeyCode::Q, &InputControl::leanLeftHold, "lean left"},
        {KeyCode::G, &InputControl::grenadeHold, "grenade"},
    };
    for (const Case& c : cases) {
        Key(c.key, true);
        // The flag has to be read right after this one step, since a press flag is false again a
        // frame later.
        EXPECT_TRUE(input->*c.flag) << c.name;
        Key(c.key, false);
        engine.Step(1);
        EXPECT_FALSE(input->*c.flag) << c.name;
    }
    // The K and Backspace cases went through "Drop Weapon" and set medkit, so dropPress has to be
    // false still.
    EXPECT_FALSE(input->dropPress);
    EXPECT_FALSE(input->throwgrenadebool);
}

// Left Ctrl crouches and no longer fires; Tab pauses and no longer switches bullet time.
TEST_F(InputFixture, ListedKeysDriveOnlyTheirOwnAction) {
    // Each key is let go before the next one goes down, so a flag that is wrongly set can be
    // blamed on a single key.
    Key(KeyCode::LeftControl, true);
    EXPECT_FALSE(input->fireHold);
    Key(KeyCode::LeftControl, false);
    Key(KeyCode::Tab, true);
    EXPECT_FALSE(input->bulletTimePress);
    Key(KeyCode::Tab, false);
    Key(KeyCode::V, true);
    EXPECT_FALSE(input->toggleCameraHold);
    Key(KeyCode::V, false);
    Key(KeyCode::Escape, true);
    EXPECT_FALSE(input->pausePress);
    Key(KeyCode::Escape, false);
    Key(KeyCode::C, true);
    EXPECT_FALSE(input->crouchHold);
    Key(KeyCode::C, false);
}

TEST_F(InputFixture, UseReportsItsRelease) {
    Key(KeyCode::F, true);
    // Two more frames with the key down show that the hold lasts and does not end with the press.
    engine.Step(2);
    EXPECT_TRUE(input->useHold);
    Key(KeyCode::F, false);
    // The release is reported in the same frame in which the hold ends, and for that frame alone.
    EXPECT_TRUE(input->usePressUp);
    EXPECT_FALSE(input->useHold);
    engine.Step(1);
    EXPECT_FALSE(input->usePressUp);
}

TEST_F(InputFixture, DirectionButtonsFoldIntoAxes) {
    struct Case {
        bool left, right, forward, back;
        float x, y;
    } cases[] = {
        {true, false, false, false, -1, 0}, {false, true, false, false, 1, 0},
        {true, true, false, false, 0, 0},   {false, false, true, false, 0, 1},
        {false, false, false, true, 0, -1}, {false, false, true, true, 0, 0},
    };
    // With the desktop mapping off, the test drives the named controls itself.
    TouchInput::SetDesktopMappingEnabled(false);
    for (const Case& c : cases) {
        // Each case sets all four buttons, up as well as down, so nothing stays held from the case
        // before.
        auto set = [](const char* name, bool down) {
            if (down)
                TouchInput::SetButtonDown(name);
            else
                TouchInput::SetButtonUp(name);
        };
        set("Left", c.left);
        set("Right", c.right);
        set("Forward", c.forward);
        set("Back", c.back);
        engine.Step(1);
        EXPECT_FLOAT_EQ(input->moveXButton, c.x);
        EXPECT_FLOAT_EQ(input->moveYButton, c.y);
        // The sticks are at rest and add 0, so the combined axis has to equal the button axis.
        EXPECT_FLOAT_EQ(input->moveX, c.x);
        EXPECT_FLOAT_EQ(input->moveY, c.y);
    }
}

TEST_F(InputFixture, SticksHaveARadialDeadZone) {
    // With the default dead zone of 0.25, a tilt of 0.2 is cut off and 0.25 sits on the edge and
    // gives 0. A tilt of 0.625 gives 0.375 / 0.75 = 0.5, and full tilt gives 1 with its sign kept.
    struct Case {
        float x, y;
        float expectedX, expectedY;
    } cases[] = {
        {0.2f, 0.0f, 0.0f, 0.0f},   {0.25f, 0.0f, 0.0f, 0.0f},  {1.0f, 0.0f, 1.0f, 0.0f},
        {0.0f, -1.0f, 0.0f, -1.0f}, {0.625f, 0.0f, 0.5f, 0.0f},
    };
    TouchInput::SetDesktopMappingEnabled(false);
    for (const Case& c : cases) {
        // Both axes are written for each case, because a value left over from the last one would
        // change the stick's length.
        TouchInput::SetAxis("Joystick Move X", c.x);
        TouchInput::SetAxis("Joystick Move Y", c.y);
        engine.Step(1);
        EXPECT_NEAR(input->moveX, c.expectedX, 1e-5f) << c.x;
        EXPECT_NEAR(input->moveY, c.expectedY, 1e-5f) << c.y;
    }
}

TEST_F(InputFixture, ButtonAndStickAddUpUnclamped) {
    TouchInput::SetDesktopMappingEnabled(false);
    TouchInput::SetButtonDown("Forward");
    TouchInput::SetAxis("Joystick Move Y", 1.0f);
    engine.Step(1);
    // The button gives 1 and the full stick gives 1, and the sum is kept as 2.
    EXPECT_FLOAT_EQ(input->moveY, 2.0f);
}

TEST_F(InputFixture, LookStickIsAccelerated) {
    TouchInput::SetDesktopMappingEnabled(false);
    engine.Step(30);  // let the smoothed frame time settle at 1/60 s
    TouchInput::SetAxis("Joystick Look X", 0.5f);
    engine.Step(1);
    // (0.5 - 0.25) / (1 - 0.25) = 1/3.
    EXPECT_NEAR(input->lookInput.x, 1.0f / 3.0f, 1e-5f);  // past the dead zone: a third of full tilt
    EXPECT_NEAR(input->lookX, input->AccelerateInput(1.0f / 3.0f), 1e-5f);
    // X has to return to zero first: the dead zone works on the length of the whole stick, so a
    // leftover X would also change the Y result.
    TouchInput::SetAxisZero("Joystick Look X");
    TouchInput::SetAxis("Joystick Look Y", -1.0f);
    engine.Step(1);
    EXPECT_NEAR(input->lookX, 0.0f, 1e-6f);
    // Full tilt gives -1 × 1 × 1/60 × 60 = -1. The tolerance is wider here because the result
    // depends on the smoothed frame time.
    EXPECT_NEAR(input->lookY, -1.0f, 1e-4f);
    EXPECT_NEAR(input->AccelerateInput(0.5f), 0.25f, 1e-4f);
    EXPECT_NEAR(input->AccelerateInput(-0.5f), -0.25f, 1e-4f);
}

TEST_F(InputFixture, TriggersCountAboveATenth) {
    // Exactly 0.1 is the edge case: the comparison is strict, so this trigger does not count as
    // held.
    TouchInput::SetAxis("Xbox R Trigger", 0.1f);
    TouchInput::SetAxis("Xbox L Trigger", 0.5f);
    engine.Step(1);
    EXPECT_FALSE(input->fireHold);
    EXPECT_TRUE(input->zoomHold);
    TouchInput::SetAxis("Xbox R Trigger", 0.2f);
    engine.Step(1);
    EXPECT_TRUE(input->fireHold);
}

TEST_F(InputFixture, DpadReportsOnePressPerPush) {
    TouchInput::SetAxis("Xbox Dpad X", 1.0f);
    int presses = 0;
    // The push lasts 30 frames. The hold has to be true in each of them, while the sum of the
    // presses has to end at 1.
    for (int i = 0; i < 30; ++i) {
        engine.Step(1);
        presses += input->xboxDpadRightPress ? 1 : 0;
        EXPECT_TRUE(input->xboxDpadRightHold);
    }
    EXPECT_EQ(presses, 1);
    // The axis jumps from right to left with no neutral frame, which has to clear the right side
    // and report a new press on the left.
    TouchInput::SetAxis("Xbox Dpad X", -1.0f);
    engine.Step(1);
    EXPECT_TRUE(input->xboxDpadLeftPress);
    EXPECT_TRUE(input->xboxDpadLeftHold);
    EXPECT_FALSE(input->xboxDpadRightHold);
    EXPECT_FALSE(input->xboxDpadRightPress);
    TouchInput::SetAxisZero("Xbox Dpad X");
    TouchInput::SetAxis("Xbox Dpad Y", 1.0f);
    engine.Step(1);
    EXPECT_FALSE(input->xboxDpadLeftHold);
    // The centred X axis must also drop its latch, or the next push to the left would report no
    // press.
    EXPECT_FALSE(input->xbdpLstate);
    EXPECT_TRUE(input->xboxDpadUpPress);
    engine.Step(1);
    EXPECT_FALSE(input->xboxDpadUpPress);
    EXPECT_TRUE(input->xboxDpadUpHold);
}

TEST_F(InputFixture, RestartingStopsFireAndPressesButKeepsHolds) {
    Input::SetScriptedMouseButton(0, true);
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(1);
    ASSERT_TRUE(input->fireHold);
    ASSERT_TRUE(input->jumpPress);
    ASSERT_TRUE(input->firePress);
    // From here on Update takes its early return, so jumpHold keeps the true it got in the frame
    // before, although Space is not read again.
    player->restarting = true;
    engine.Step(1);
    EXPECT_FALSE(input->fireHold);
    EXPECT_FALSE(input->jumpPress);
    EXPECT_FALSE(input->firePress);
    EXPECT_TRUE(input->jumpHold);
    // Nothing new is read while restarting.
    Input::SetScriptedKey(KeyCode::F1, true);
    engine.Step(1);
    EXPECT_FALSE(input->helpPress);
    player->restarting = false;
    // The mouse button goes up together with the end of the restart, so fireHold must come from a
    // fresh reading and not from its old value.
    Input::SetScriptedMouseButton(0, false);
    engine.Step(1);
    EXPECT_FALSE(input->fireHold);
}

TEST_F(InputFixture, WithoutAPlayerNothingFires) {
    // This object has no FPSPlayer, so Start leaves the reference empty and Update takes the same
    // early return as during a restart.
    GameObject* go = GameObject::Create("Loose input");
    auto* loose = go->AddComponent<InputControl>();
    // The flags are set by hand to tell the two treatments apart: fireHold and pausePress have to
    // be cleared, while sprintHold has to survive.
    loose->fireHold = true;
    loose->pausePress = true;
    loose->sprintHold = true;
    // Tab maps to pause, so a false pausePress also shows that this component did not poll.
    Input::SetScriptedKey(KeyCode::Tab, true);
    engine.Step(1);
    EXPECT_FALSE(loose->FPSPlayerComponent);
    EXPECT_FALSE(loose->fireHold);
    EXPECT_FALSE(loose->pausePress);
    EXPECT_TRUE(loose->sprintHold);
}

}  // namespace
