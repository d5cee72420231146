/*
 * Drives both on-screen sticks with made-up pointer events and compares the resulting input with
 * values worked out by hand. The image stick is read directly from its component, while the axis
 * joystick is read through the input manager, which also covers registering and removing its axes.
 * Every stick rests at (100, 100), so a pointer position minus 100 is the raw offset.
 */
#include "game/framework/foundation/ZORNewJoystick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/foundation/ZORJoystick.h"

namespace {

PointerEventData PointerAt(float x, float y) {
    PointerEventData data;
    data.position = Vector2(x, y);
    return data;
}

struct StickCase {
    const char* name;
    Vector2 pointer;  // the stick rests at (100, 100)
    Vector2 expected;
};

void PrintTo(const StickCase& c, std::ostream* os) {
    *os << c.name;
}

class OnScreenStick : public ::testing::TestWithParam<StickCase> {
  protected:
    ZORNewJoystick* MakeStick(const Vector2& zone) {
        GameObject* go = GameObject::Create("Stick");
        // Kept inactive until the position and zone are set, so that enabling records (100, 100)
        // as the start.
        go->SetActive(false);
        go->transform()->SetPosition({100, 100, 0});
        auto* stick = go->AddComponent<ZORNewJoystick>();
        stick->touchZone = zone;
        go->SetActive(true);
        // Runs the first update, after which the rest position is no longer retaken.
        engine.Step(1);
        return stick;
    }
    Engine engine;
};

// The zone is 200 by 50, so an offset of 100 across or 25 up each gives 1.
TEST_P(OnScreenStick, EachAxisIsLimitedByItsOwnZone) {
    ZORNewJoystick* stick = MakeStick({200, 50});
    stick->OnDrag(PointerAt(GetParam().pointer.x, GetParam().pointer.y));
    EXPECT_FLOAT_EQ(stick->JoystickInput.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(stick->JoystickInput.y, GetParam().expected.y);
    EXPECT_EQ(ZORNewJoystick::Singleton.get(), stick);
}

// FullZoneBothAxes is offset (200, 50) over half zones (100, 25), giving (2, 2). BeyondTheZone is
// held at the same limits with y negative. FractionsTruncate cuts 12.9 to 12, and 12 / 100 is
// 0.12.
INSTANTIATE_TEST_SUITE_P(Drags, OnScreenStick,
                         ::testing::Values(StickCase{"Centre", {100, 100}, {0, 0}},
                                           StickCase{"HalfZoneRight", {200, 100}, {1, 0}},
                                           StickCase{"FullZoneBothAxes", {300, 150}, {2, 2}},
                                           StickCase{"BeyondTheZone", {900, -900}, {2, -2}},
                                           StickCase{"FractionsTruncate", {112.9f, 100}, {0.12f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnScreenStick, EndOfDragReturnsToRest) {
    ZORNewJoystick* stick = MakeStick({200, 50});
    stick->OnDrag(PointerAt(250, 130));
    stick->OnEndDrag(PointerAt(250, 130));
    EXPECT_EQ(stick->transform()->position(), Vector3(100, 100, 0));
    EXPECT_EQ(stick->JoystickInput, Vector2::zero);
}

// The limit is 0, so the stick cannot move, and the guard against a zero zone keeps 0 / 0 out of
// the input.
TEST_F(OnScreenStick, AZoneOfNoSizeDeflectsNothing) {
    ZORNewJoystick* stick = MakeStick({0, 0});
    stick->OnDrag(PointerAt(250, 130));
    EXPECT_EQ(stick->JoystickInput, Vector2::zero);
}

TEST_F(OnScreenStick, TheAxisJoystickTruncatesAndClampsToItsRange) {
    GameObject* go = GameObject::Create("AxisStick");
    go->transform()->SetPosition({100, 100, 0});
    auto* stick = go->AddComponent<ZORJoystick>();
    stick->horizontalAxisName = "StickX";
    stick->verticalAxisName = "StickY";
    // AddComponent ran on an active object, before the names were changed, so the stick has to be
    // enabled afresh.
    go->SetActive(false);
    go->SetActive(true);  // registers the renamed axes
    engine.Step(1);
    // Offset 50.7 truncates to 50, and 50 / 100 is 0.5. Offset −500 is held at −100, which gives
    // −1.
    stick->OnDrag(PointerAt(150.7f, -400));
    EXPECT_FLOAT_EQ(ZORCrossPlatformInputManager::GetAxis("StickX"), 0.5f);
    EXPECT_FLOAT_EQ(ZORCrossPlatformInputManager::GetAxis("StickY"), -1.0f);
    // The release position does not matter: the axis returns to zero wherever the pointer is
    // lifted.
    stick->OnPointerUp(PointerAt(0, 0));
    EXPECT_FLOAT_EQ(ZORCrossPlatformInputManager::GetAxis("StickX"), 0.0f);
    go->SetActive(false);
    EXPECT_FALSE(ZORCrossPlatformInputManager::AxisExists("StickX"));
}

}  // namespace
