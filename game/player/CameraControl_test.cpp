/*
 * Tests CameraControl together with the mouse look and the player on PlayerRig, which builds the
 * objects and advances frames under scripted input. The clamp rule is checked from a table without
 * a scene. The rest covers the look under changed time scales, pitch limits and recoil, eye
 * height, switching and refusing views, orbiting, zoom and the landing dip. Most checks let frames
 * pass before reading a value, because the camera eases toward its targets.
 */
#include "game/player/CameraControl.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "engine/services/Cursor.h"
#include "game/player/PlayerRigTesting.h"
#include "game/weapons/PlayerWeapons.h"

namespace {

struct ClampCase {
    float angle, min, max, expected;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// ClampCase. A failing case then prints as "370 in [-360, 360]" and not as raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.angle << " in [" << c.min << ", " << c.max << "]";
}

class ClampAngleTable : public ::testing::TestWithParam<ClampCase> {};

// Reduced modulo 360 keeping the sign, then clamped; the look and the camera share the rule.
TEST_P(ClampAngleTable, ReducesThenClamps) {
    const ClampCase& c = GetParam();
    EXPECT_FLOAT_EQ(CameraControl::ClampAngle(c.angle, c.min, c.max), c.expected);
    EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected);
}

// The case of -350 in [-25, 85] pins the sign rule: it stays -350 and is clamped to -25, whereas
// wrapping it to 10 first would give 10. The case of 720 shows that whole turns reduce to zero.
INSTANTIATE_TEST_SUITE_P(Camera, ClampAngleTable,
                         ::testing::Values(ClampCase{370, -360, 360, 10}, ClampCase{-370, -360, 360, -10},
                                           ClampCase{720, -360, 360, 0}, ClampCase{100, -85, 85, 85},
                                           ClampCase{-100, -85, 85, -85}, ClampCase{-350, -25, 85, -25},
                                           ClampCase{40, -25, 85, 40}),
                         [](const auto& info) {
                             std::string name = std::to_string(static_cast<int>(info.param.angle)) + "_in_" +
                                                std::to_string(static_cast<int>(info.param.min)) + "_" +
                                                std::to_string(static_cast<int>(info.param.max));
                             // Test names may hold only letters, digits and underscores, so a
                             // minus becomes an m: -370 in [-360, 360] is named m370_in_m360_360.
                             // The casts above drop fractions, so cases that differ only there
                             // would collide.
                             for (char& ch : name)
                                 if (ch == '-') ch = 'm';
                             return name;
                         });

class CameraTest : public PlayerRig {};

// In bullet time the look turns 0.35 times as far for the same input.
// Bullet time is switched off so that the player's easing leaves the set time scale alone.
TEST_F(CameraTest, LookScalesWithTheTimeScale) {
    KeyValueStore::SetInt("bulletoff", 1);
    Build();
    Input::SetScriptedAxis("Mouse X", 1.0f);
    Frames(10);
    const float normal = look->rotationX;
    Input::ClearScriptedAxis("Mouse X");
    Frames(1);
    // Clears the yaw from the first run, so that both runs are measured from zero.
    look->rotationX = 0.0f;
    Time::SetTimeScale(0.35f);
    Frames(1);
    Input::SetScriptedAxis("Mouse X", 1.0f);
    Frames(10);
    // Ten frames at 4 degrees give about 40, so the slow run should turn about 14, within 0.8.
    EXPECT_NEAR(look->rotationX, normal * 0.35f, normal * 0.02f);
    EXPECT_NEAR(normal, 10 * 4.0f, 0.5f);
}

// The pivot's smoothing per frame stays the same in bullet time: the factor is divided by the scale.
TEST_F(CameraTest, SmoothingPerFrameIsTheSameInBulletTime) {
    KeyValueStore::SetInt("bulletoff", 1);
    Build();
    auto firstFrameTurn = [&](float scale) {
        Time::SetTimeScale(scale);
        Frames(90);  // the smoothed frame time settles at the new scale
        look->rotationX = 0.0f;
        // The pivot has to start level, since its yaw after one frame is taken as the turn itself.
        pivot->transform()->SetRotation(Quaternion::identity);
        // At a scale of 0.35 the input is about 7.14, and 7.14 * 4 * 0.35 is again 10 degrees.
        Input::SetScriptedAxis("Mouse X", 10.0f / (4.0f * scale));  // 10 degrees of target either way
        Frames(1);
        Input::ClearScriptedAxis("Mouse X");
        return pivot->transform()->eulerAngles().y;
    };
    const float normal = firstFrameTurn(1.0f);
    const float slow = firstFrameTurn(0.35f);
    Time::SetTimeScale(1.0f);
    // One frame covers a 0.35 share of the 10 degrees, about 3.5. A view that snapped would show
    // the full 10.
    EXPECT_NEAR(normal, 10.0f * 0.35f, 0.3f) << "smoothed, not snapped";
    EXPECT_NEAR(slow, normal, 0.2f);
}

TEST_F(CameraTest, PauseReleasesThePointerAndFreezesTheLook) {
    Build();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    Time::SetTimeScale(0.0f);
    Input::SetScriptedAxis("Mouse X", 1.0f);
    // Taken after the pause begins, so that exact equality below proves that nothing moved while
    // the scale was zero.
    const float before = look->rotationX;
    const Vector3 camBefore = camera->transform()->position();
    Frames(5);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_FLOAT_EQ(look->rotationX, before);
    EXPECT_EQ(camera->transform()->position(), camBefore);
    Time::SetTimeScale(1.0f);
}

TEST_F(CameraTest, PitchStopsAtTheLimit) {
    Build();
    Input::SetScriptedAxis("Mouse Y", 5.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(look->rotationY, 85.0f);
    // With no recoil pending, inputY equals rotationY; the next test shows them apart.
    EXPECT_FLOAT_EQ(look->inputY, 85.0f);
}

// Pending recoil moves the pitch limit; a look past the limit folds the recoil into the pitch.
TEST_F(CameraTest, RecoilMovesThePitchLimitAndFoldsPastIt) {
    Build();
    // With 10 degrees of recoil pending, the limit of 85 leaves 75 for the pitch. The 80 set here
    // is therefore pulled down to 75, and the sum in inputY stays at 85.
    look->rotationY = 80.0f;
    look->recoilY = 10.0f;
    Input::SetScriptedAxis("Mouse Y", 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(look->recoilY, 10.0f);
    EXPECT_FLOAT_EQ(look->rotationY, 75.0f);
    EXPECT_FLOAT_EQ(look->inputY, 85.0f);
    // A push far past the limit uses up the recoil: rotationY rises by the same 10 degrees that
    // recoilY loses, so the total stays at 85 and the view does not jump.
    Input::SetScriptedAxis("Mouse Y", 20.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(look->recoilY, 0.0f);
    EXPECT_FLOAT_EQ(look->rotationY, 85.0f);
}

TEST_F(CameraTest, FirstPersonCameraStandsAtEyeHeight) {
    Build();
    // Gives the position smoothing time to settle before the height is measured.
    Seconds(0.5f);
    const float eyes = camera->transform()->position().y - player->transform()->position().y;
    EXPECT_NEAR(eyes, walker->standingCamHeight, 0.05f);
    Press(KeyCode::LeftControl);
    Seconds(1.0f);
    EXPECT_NEAR(camera->transform()->position().y - player->transform()->position().y,
                walker->crouchingCamHeight, 0.08f);
}

// ---- view switch ----

struct RefusalCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(FPSPlayer&, PlayerWeapons*);
};

// Prints the case by its name in failure messages, in place of the bytes of two pointers.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewSwitchRefused : public PlayerRig, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    PlayerWeapons* weapons = nullptr;
    void SetUpWeapons() {
        GameObject* root = GameObject::Create("Weapons");
        weapons = root->AddComponent<PlayerWeapons>();
        // Handed over directly, so these tests do not depend on Start finding the weapons through
        // the player's weaponObj.
        control->PlayerWeaponsComponent = weapons;
    }
};

// Neither the button nor the "Toggle Camera" input switches views on a taxi, at the wheel, or with
// the sniper rifle aimed.
TEST_P(ViewSwitchRefused, ByButtonAndByInput) {
    Build();
    SetUpWeapons();
    // Applied after Build, just before the two attempts to switch.
    GetParam().set(*hub, weapons);
    control->camerachange();
    EXPECT_FALSE(control->thirdPersonActive);
    Press(KeyCode::C);
    // Longer than the 0.2 s tap time, so a switch made late, on release, would show up as well.
    Seconds(0.5f);
    EXPECT_FALSE(control->thirdPersonActive);
    EXPECT_FALSE(hub->thirdperson);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, ViewSwitchRefused,
    ::testing::Values(RefusalCase{"Driving", [](FPSPlayer& p, PlayerWeapons*) { p.driving = true; }},
                      RefusalCase{"OnTaxi", [](FPSPlayer& p, PlayerWeapons*) { p.ontaxi = true; }},
                      RefusalCase{"SniperAimed",
                                  [](FPSPlayer& p, PlayerWeapons* w) {
                                      p.zoomed = true;
                                      // Has to match kSniperSlot in CameraControl.cpp; with
                                      // another weapon, zoomed alone would not refuse the switch.
                                      w->currentWeapon = 8;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ButtonSwitchesAndRecordsTheChoice) {
    Build();
    control->camerachange();
    EXPECT_TRUE(control->thirdPersonActive);
    // The player's copy of the choice has to change together with the camera's, in both
    // directions.
    EXPECT_TRUE(hub->thirdperson);
    control->camerachange();
    EXPECT_FALSE(control->thirdPersonActive);
    EXPECT_FALSE(hub->thirdperson);
}

// A tap in third person moves the camera in and ends in first person; the choice is recorded, so a
// sprint afterwards keeps first person.
TEST_F(CameraTest, TapMovesInToFirstPersonAndSprintKeepsIt) {
    GameObject* bodyModel = GameObject::Create("Body");
    // The walker needs its body model here because SetView shows and hides it through the walker.
    Build([&](FPSRigidBodyWalker& w) { w.VisibleBody = bodyModel; });
    Press(KeyCode::C);
    EXPECT_TRUE(bodyModel->activeSelf());
    // The press that opened third person must not count as a tap on release, which would move the
    // camera straight back in.
    Frames(2);
    EXPECT_TRUE(control->thirdPersonActive);
    EXPECT_TRUE(hub->thirdperson);
    Seconds(1.0f);
    Press(KeyCode::C);
    // A tap only starts the approach; the view stays third person until MoveIn reaches the head.
    EXPECT_TRUE(control->tpSwitching);
    Seconds(1.5f);
    EXPECT_FALSE(control->thirdPersonActive);
    EXPECT_FALSE(hub->thirdperson);
    EXPECT_FALSE(bodyModel->activeSelf());
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    Seconds(0.5f);
    // Stops the test if the player is not really sprinting, as the check after it would then prove
    // nothing.
    ASSERT_TRUE(walker->canRun);
    EXPECT_FALSE(control->thirdPersonActive);
}

// Holding "Toggle Camera" orbits the camera around an idle player without turning the body.
TEST_F(CameraTest, HoldOrbitsWithoutTurningTheBody) {
    Build();
    control->camerachange();
    Seconds(1.0f);
    const float bodyYaw = player->transform()->eulerAngles().y;
    Hold(KeyCode::C, true);
    // Past the 0.2 s tap time, so the press has become an orbit before the mouse moves.
    Seconds(0.3f);
    EXPECT_TRUE(control->rotating);
    Input::SetScriptedAxis("Mouse X", 2.0f);
    Seconds(1.0f);
    Input::ClearScriptedAxis("Mouse X");
    EXPECT_NEAR(player->transform()->eulerAngles().y, bodyYaw, 0.5f);
    // DeltaAngle takes the shorter way round, so yaws of 350 and 10 count as 20 degrees apart and
    // not 340.
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(camera->transform()->eulerAngles().y, bodyYaw)), 30.0f);
    Hold(KeyCode::C, false);
    Frames(2);
    EXPECT_TRUE(control->thirdPersonActive) << "a long hold is no tap";
}

TEST_F(CameraTest, ScrollZoomStaysInItsRange) {
    Build();
    control->camerachange();
    Seconds(0.5f);
    // Entering third person sets half of maxZoom: 10 * 0.5 = 5.
    EXPECT_FLOAT_EQ(control->zoomDistance, 5.0f);
    for (int i = 0; i < 20; ++i) {
        Input::SetScriptedScroll(5.0f);
        Frames(1);
    }
    // Exact equality is fair here, since the clamp returns the limit itself.
    EXPECT_FLOAT_EQ(control->zoomDistance, control->minZoom);
    for (int i = 0; i < 30; ++i) {
        Input::SetScriptedScroll(-5.0f);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(control->zoomDistance, control->maxZoom);
}

// The landing dip lasts 0.35 s: down for the first half, back for the second.
TEST_F(CameraTest, LandingDipLastsItsTime) {
    Build();
    Press(KeyCode::Space);
    while (walker->jumping || !walker->grounded) Frames(1);
    const float start = control->landStartTime;
    float lowest = 0.0f;
    // Ends just short of 0.35 s, while the dip is still running and landValue has not yet been
    // reset to zero.
    while (Time::time() < start + 0.34f) {
        Frames(1);
        lowest = std::min(lowest, control->landValue);
    }
    EXPECT_LT(lowest, -2.5f);
    // Falling at 20 per second for half of 0.35 s gives -3.5; the tolerance allows for whole
    // frames at the turning point.
    EXPECT_NEAR(lowest, -20.0f * 0.175f, 0.5f);
    // Carries the time past the end of the dip, where landValue is set to exactly zero and gunDown
    // follows from it.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(control->landValue, 0.0f);
    EXPECT_FLOAT_EQ(control->gunDown, 0.0f);
}

}  // namespace
