/*
 * Drives the virtual controls through scripted keys and widget calls, then checks edges, holds,
 * axis priority and unknown names. A test changes some input, calls Frame to make it take effect
 * and reads the result. Input and TouchInput both keep global state, so the fixture resets the two
 * around every test.
 */
#include "engine/services/TouchInput.h"

#include <gtest/gtest.h>

#include "engine/services/Input.h"

namespace {

// Input has to finish its frame before TouchInput::NewFrame samples the keys; the other way round,
// the buttons would lag a frame behind.
void Frame(float dt = 1.0f / 60.0f) {
    Input::BeginFrame();
    Input::EndFeed(dt);
    TouchInput::NewFrame();
}

class TouchInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        TouchInput::Reset();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(TouchInputTest, WidgetPressHasOneFrameEdges) {
    TouchInput::SetButtonDown("Fire");
    // The press is still queued, so nothing is held before the next frame starts.
    EXPECT_FALSE(TouchInput::GetButton("Fire"));
    Frame();
    EXPECT_TRUE(TouchInput::GetButtonDown("Fire"));
    EXPECT_TRUE(TouchInput::GetButton("Fire"));
    Frame();
    EXPECT_FALSE(TouchInput::GetButtonDown("Fire"));
    EXPECT_TRUE(TouchInput::GetButton("Fire"));
    TouchInput::SetButtonUp("Fire");
    Frame();
    EXPECT_TRUE(TouchInput::GetButtonUp("Fire"));
    EXPECT_FALSE(TouchInput::GetButton("Fire"));
}

TEST_F(TouchInputTest, QuickTapStillCounts) {
    TouchInput::SetButtonDown("Jump");
    TouchInput::SetButtonUp("Jump");
    Frame();
    EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
    // Both edges fall in the same frame although the button is not held in it.
    EXPECT_TRUE(TouchInput::GetButtonUp("Jump"));
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
}

TEST_F(TouchInputTest, DesktopKeysFeedTheVirtualButtons) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"Jump", KeyCode::Space},
        {"Reload", KeyCode::R},
        {"Sprint", KeyCode::LeftShift},
        {"Fire", KeyCode::Mouse0},
        {"Select Weapon 3", KeyCode::Alpha3},
        {"Pause", KeyCode::Tab},
        {"Main Menu", KeyCode::Escape},
        {"Crouch", KeyCode::LeftControl},
        {"Toggle Camera", KeyCode::Mouse2},
        {"Melee Attack", KeyCode::V},
        {"Bullet Time", KeyCode::T},
        {"Accel", KeyCode::UpArrow},
    };
    // Each key is released and given a frame of its own before the next case, so no hold carries
    // over into a later down edge.
    for (auto& [name, key] : cases) {
        Input::SetScriptedKey(key, true);
        Frame();
        EXPECT_TRUE(TouchInput::GetButtonDown(name)) << name;
        Input::SetScriptedKey(key, false);
        Frame();
        EXPECT_TRUE(TouchInput::GetButtonUp(name)) << name;
    }
    // With the mapping off, the scripted Space key must no longer reach "Jump".
    TouchInput::SetDesktopMappingEnabled(false);
    Input::SetScriptedKey(KeyCode::Space, true);
    Frame();
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
}

TEST_F(TouchInputTest, AxesComeFromWidgetsThenFromTheDesktop) {
    Input::SetScriptedKey(KeyCode::D, true);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), 1.0f);
    // After 0.1 s the smoothed axis has got to 0.3, while the raw one is at 1 straight away.
    EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Joystick Move X"), 0.0f)
        << "keys feed the buttons, not the stick";
    TouchInput::SetAxis("Horizontal", -2.0f);  // clamped
    Frame(0.1f);
    // D is still down, yet the widget's clamped -1 comes back unmixed.
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), -1.0f);
    TouchInput::SetAxisZero("Horizontal");
    Frame(0.1f);
    // Letting go of the widget uncovers the D key, which has been held since the start.
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), 1.0f);
    // This axis has neither a widget value nor a desktop source.
    EXPECT_EQ(TouchInput::GetAxis("Xbox R Trigger"), 0.0f);
}

TEST_F(TouchInputTest, UnknownNamesAreAbsentNotErrors) {
    EXPECT_FALSE(TouchInput::ButtonExists("Teleport"));
    EXPECT_FALSE(TouchInput::GetButton("Teleport"));
    EXPECT_EQ(TouchInput::GetAxis("Teleport"), 0.0f);
    TouchInput::RegisterButton("Teleport");
    EXPECT_TRUE(TouchInput::ButtonExists("Teleport"));
    // Names from the default mapping exist without being registered by a widget.
    EXPECT_TRUE(TouchInput::ButtonExists("Jump"));
    EXPECT_TRUE(TouchInput::AxisExists("Mouse X"));
}

}  // namespace
