/*
 * Drives the static Input service through scripted and fed events and checks what its queries
 * answer. Scripted calls wait in Input until a frame starts, so most tests script first, run Frame
 * and then assert. Tests that need an event inside a frame call BeginFrame and EndFeed themselves.
 * Input's state is shared by the whole process, so the fixture resets it on both sides of each
 * test.
 */
#include "engine/services/Input.h"

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"

namespace {

// One frame of the platform's feeding order, with the scripted source applied.
void Frame(float dt = 1.0f / 60.0f) {
    Input::BeginFrame();
    // The time step drives axis smoothing: with a sensitivity of 3, a 0.1 s frame moves a key axis
    // by 0.3.
    Input::EndFeed(dt);
}

class InputTest : public ::testing::Test {
  protected:
    // Without the reset, a key left held by one test would still be down in the next.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Press, hold, release and rest take one frame each: the down edge shows in the first, the held
// state in the first two and the up edge in the third.
TEST_F(InputTest, ScriptedKeyEdgesLastExactlyOneFrame) {
    Input::SetScriptedKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "scripted input waits for the next frame start";
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::anyKeyDown());
    Input::SetScriptedKey(KeyCode::Space, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// Both events land in the same frame, so comparing only the held state at frame ends would miss
// the tap.
TEST_F(InputTest, TapWithinOneFrameShowsBothEdges) {
    Input::SetScriptedKey(KeyCode::E, true);
    Input::SetScriptedKey(KeyCode::E, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

TEST_F(InputTest, RepeatedPressIsNotANewEdge) {
    Input::FeedKey(KeyCode::R, true);
    Frame();
    Input::BeginFrame();
    // Fed between BeginFrame and EndFeed, one frame after the real press, so a down edge here
    // could come only from the repeat.
    Input::FeedKey(KeyCode::R, true);  // key repeat
    Input::EndFeed(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
}

TEST_F(InputTest, ButtonsFollowTheirAxisKeys) {
    Input::SetScriptedMouseButton(0, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(Input::GetKey("mouse 0"));
    // The mouse button is still down in this second frame, so Fire1 stays held but has lost its
    // down edge.
    Input::SetScriptedKey(KeyCode::Space, true);
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
}

TEST_F(InputTest, KeyAxisRisesWithSensitivityAndFallsWithGravity) {
    // "Horizontal": sensitivity 3, gravity 3, snap. At 0.1 s a frame it takes four frames to reach 1.
    struct Step {
        // None marks a step with no key change, where only time passes.
        KeyCode press;
        bool down;
        float expected;
        float raw;
    };
    // Each frame moves the value by 3 * 0.1 = 0.3, and the fourth step stops at 1 instead of 1.2.
    // In the last step snap drops the remaining 0.4 to zero before moving, giving -0.3; without it
    // the result would be 0.1.
    const Step steps[] = {
        {KeyCode::D, true, 0.3f, 1.0f},     {KeyCode::None, false, 0.6f, 1.0f},
        {KeyCode::None, false, 0.9f, 1.0f}, {KeyCode::None, false, 1.0f, 1.0f},
        {KeyCode::D, false, 0.7f, 0.0f},    {KeyCode::None, false, 0.4f, 0.0f},
        {KeyCode::A, true, -0.3f, -1.0f},  // snap: the opposite key jumps through zero
    };
    for (const Step& s : steps) {
        if (s.press != KeyCode::None) Input::SetScriptedKey(s.press, s.down);
        Frame(0.1f);
        // The smoothed value is a sum of float steps and needs a tolerance, while the raw one
        // jumps straight to -1, 0 or 1.
        EXPECT_NEAR(Input::GetAxis("Horizontal"), s.expected, 1e-4f);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), s.raw);
    }
}

TEST_F(InputTest, BothDirectionsCancel) {
    // The two keys come from different key sets, letters and arrows, yet pull the same axis in
    // opposite directions.
    Input::SetScriptedKey(KeyCode::W, true);
    Input::SetScriptedKey(KeyCode::DownArrow, true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

// A value of 0.4 lies under the dead zone of 0.5 and reads as exactly 0. A value of 2.0 passes
// whole: it is neither reduced by the dead zone nor limited to 1.
TEST_F(InputTest, DeadZoneSwallowsSmallValues) {
    InputAxis a;
    a.name = "Wiggle";
    a.type = AxisType::MouseMovement;
    a.axis = 0;
    a.sensitivity = 1.0f;
    a.dead = 0.5f;
    Input::AddAxis(a);
    Input::SetScriptedMouseDelta({0.4f, 0.0f});
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Wiggle"), 0.0f);
    Input::SetScriptedMouseDelta({2.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Wiggle"), 2.0f);
}

TEST_F(InputTest, MouseAxesReadThisFramesMotionOnly) {
    // The first position only sets a starting point. The second differs by (10, -5), which the
    // mouse axes scale by 0.1 to 1.0 and -0.5.
    Input::SetScriptedMousePosition({100, 100});
    Frame();
    Input::SetScriptedMousePosition({110, 95});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 95, 0));
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Input::SetScriptedScroll(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
}

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
    Input::SimulateTouch(0, TouchPhase::Began, {10, 20});
    Frame();
    // The phase checks need a touch at index 0, so the test stops here if there is none.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SimulateTouch(0, TouchPhase::Moved, {15, 26});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 6));
    // An ended touch stays readable for one frame, so its end can be seen, and is gone in the
    // next.
    Input::SimulateTouch(0, TouchPhase::Ended, {15, 26});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, BadQueriesWarnOnceAndReadAsRest) {
    LogCapture capture;
    EXPECT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
    EXPECT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
    EXPECT_FALSE(Input::GetButton("No Such Axis"));
    // Three queries, through two different methods, share one warning because they name the same
    // unknown axis. The two bad index queries below add just one more between them.
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1);
    EXPECT_FALSE(Input::GetMouseButton(42));
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2);
}

TEST_F(InputTest, ScriptedAxisOverridesDevices) {
    Input::SetScriptedAxis("Vertical", 0.5f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.5f);
    // Clearing works at once, without another frame, and the axis falls back to its keys, none of
    // which is down.
    Input::ClearScriptedAxis("Vertical");
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, ReleaseAllLetsGoOfHeldKeys) {
    Input::SetScriptedKey(KeyCode::LeftShift, true);
    Frame();
    Input::BeginFrame();
    // Called inside the frame, so the up edge belongs to this frame and code waiting for a release
    // still sees one.
    Input::ReleaseAll();
    Input::EndFeed(0.016f);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
}

}  // namespace
