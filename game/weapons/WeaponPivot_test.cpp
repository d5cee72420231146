#include "game/weapons/WeaponPivot.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponRigTesting.h"

namespace {

constexpr int kHandSlot = 3;

// The armed player with a pivot under the weapon root (its first child carries the weapon's tilt).
class FreeAimTest : public WeaponRig {
  protected:
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {}) {
        BuildArmed({1, kHandSlot}, kSlots, [&] {
            player->AddComponent<Ironsights>();
            GameObject* pivotObj = GameObject::Create("Weapon Pivot");
            pivotObj->transform()->SetParent(root->transform(), false);
            GameObject* holder = GameObject::Create("Weapon Holder");
            holder->transform()->SetParent(pivotObj->transform(), false);
            weaponPivot = pivotObj->AddComponent<WeaponPivot>();
            hub->WeaponPivotComponent = weaponPivot;
            gun = behaviours[kHandSlot];
            gun->bulletsLeft = gun->bulletsPerClip = gun->bulletsToReload = 12;
            if (configure) configure(*gun);
        });
        PastStartLock();
    }
    void Look(float mouseX, float mouseY, int frames) {
        Input::SetScriptedAxis("Mouse X", mouseX);
        Input::SetScriptedAxis("Mouse Y", mouseY);
        Frames(frames);
        Input::ClearScriptedAxis("Mouse X");
        Input::ClearScriptedAxis("Mouse Y");
    }

    WeaponPivot* weaponPivot = nullptr;
    WeaponBehavior* gun = nullptr;
};

// Inside the box only the weapon turns; at its edge the view turns on, and the weapon's offset stays inside
// the box (48° to each side, 31° up, 12° down by default).
TEST_F(FreeAimTest, WeaponMovesInsideTheBoxAndPushesTheViewAtItsEdge) {
    Arm();
    Press(KeyCode::Z);
    ASSERT_TRUE(weaponPivot->deadzoneLooking);
    const float yaw = look->rotationX;
    Look(2.0f, 0.0f, 10);
    EXPECT_NEAR(weaponPivot->sumX, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(look->rotationX, yaw) << "inside the box the view stays";
    Look(2.0f, 0.0f, 30);
    EXPECT_FLOAT_EQ(weaponPivot->sumX, gun->horizontalDZ);
    EXPECT_GT(look->rotationX, yaw + 10.0f) << "at the edge the view turns";
    Look(0.0f, -2.0f, 20);
    EXPECT_FLOAT_EQ(weaponPivot->sumY, gun->verticalDZLower);
    Look(0.0f, 2.0f, 40);
    EXPECT_FLOAT_EQ(weaponPivot->sumY, -gun->verticalDZUpper);
}

// Out of free aim the weapon eases back to the centre.
TEST_F(FreeAimTest, LeavingFreeAimEasesTheWeaponBack) {
    Arm();
    Press(KeyCode::Z);
    Look(2.0f, 0.0f, 10);
    Press(KeyCode::Z);
    ASSERT_FALSE(weaponPivot->deadzoneLooking);
    Seconds(2.0f);
    EXPECT_NEAR(weaponPivot->sumX, 0.0f, 0.5f);
    EXPECT_FALSE(look->dzAiming);
}

// A sprint puts free aim aside; it returns the weapon's recovery time plus 0.1 s after the sprint.
TEST_F(FreeAimTest, SprintSuspendsFreeAimUntilTheWeaponRecovers) {
    Arm();
    Press(KeyCode::Z);
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    Seconds(1.0f);
    EXPECT_FALSE(weaponPivot->deadzoneLooking);
    EXPECT_TRUE(weaponPivot->dzSprintState);
    Hold(KeyCode::W, false);
    Hold(KeyCode::LeftShift, false);
    const float start = Time::time();
    while (!weaponPivot->deadzoneLooking && Time::time() - start < 2.0f) Frames(1);
    const float wait = Time::time() - start;
    EXPECT_GE(wait, gun->recoveryTimeAmt + 0.1f);
    EXPECT_LT(wait, gun->recoveryTimeAmt + 0.3f);
}

struct ZoomingCase {
    const char* name;
    float zoomFOV;
    bool block;
    bool freeAim;
};

void PrintTo(const ZoomingCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeAimZooming : public FreeAimTest, public ::testing::WithParamInterface<ZoomingCase> {};

// With free-aim zooming, aiming turns free aim on only for a wide enough zoom and a weapon that does not
// block.
TEST_P(FreeAimZooming, OnlyForAWideZoomThatDoesNotBlock) {
    const ZoomingCase& c = GetParam();
    Arm([&](WeaponBehavior& w) {
        w.zoomFOV = c.zoomFOV;
        w.zoomIsBlock = c.block;
    });
    weaponPivot->ToggleDeadzoneZooming();
    Input::SetScriptedMouseButton(1, true);
    Seconds(0.5f);
    EXPECT_EQ(weaponPivot->deadzoneLooking, c.freeAim);
    Input::SetScriptedMouseButton(1, false);
    Seconds(0.5f);
    EXPECT_FALSE(weaponPivot->deadzoneLooking);
}

INSTANTIATE_TEST_SUITE_P(Pivot, FreeAimZooming,
                         ::testing::Values(ZoomingCase{"WideZoom", 55.0f, false, true},
                                           ZoomingCase{"NarrowZoom", 15.0f, false, false},
                                           ZoomingCase{"Block", 55.0f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
    const char* name;
    float angle, min, max, result;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class ClampAngleTable : public ::testing::TestWithParam<ClampCase> {};

// The angle is reduced modulo 360 keeping its sign, then clamped.
TEST_P(ClampAngleTable, ReducesThenClamps) {
    const ClampCase& c = GetParam();
    EXPECT_FLOAT_EQ(WeaponPivot::ClampAngle(c.angle, c.min, c.max), c.result);
}

INSTANTIATE_TEST_SUITE_P(Pivot, ClampAngleTable,
                         ::testing::Values(ClampCase{"PastATurnRight", 370.0f, -90.0f, 90.0f, 10.0f},
                                           ClampCase{"PastATurnLeft", -370.0f, -90.0f, 90.0f, -10.0f},
                                           ClampCase{"AboveTheLimit", 200.0f, -90.0f, 90.0f, 90.0f},
                                           ClampCase{"BelowTheLimit", -100.0f, -90.0f, 90.0f, -90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
