#include "game/weapons/Ironsights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/weapons/WeaponRigTesting.h"

namespace {

constexpr int kHandSlot = 3;
constexpr float kZoomFov = 40.0f;

// The armed player with its sights, a weapon camera beside the main one and a weapon that aims at 40°.
class SightsTest : public WeaponRig {
  protected:
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {}) {
        BuildArmed({1, kHandSlot}, kSlots, [&] {
            sights = player->AddComponent<Ironsights>();
            GameObject* weaponCamObj = GameObject::Create("Weapon Camera");
            weaponCamObj->transform()->SetParent(camera->transform(), false);
            weaponCam = weaponCamObj->AddComponent<Camera>();
            sights->WeapCameraObj = weaponCamObj;
            gun = behaviours[kHandSlot];
            gun->bulletsLeft = gun->bulletsPerClip = gun->bulletsToReload = 12;
            gun->zoomFOV = kZoomFov;
            gun->weaponZoomXPosition = -0.1f;
            gun->weaponZoomYPosition = 0.08f;
            gun->weaponZoomZPosition = -0.05f;
            if (configure) configure(*gun);
        });
        PastStartLock();
        ASSERT_EQ(weapons->currentWeapon, kHandSlot);
    }
    float fov() const { return Camera::main()->fieldOfView; }
    void Aim(bool on) { Input::SetScriptedMouseButton(1, on); }

    Ironsights* sights = nullptr;
    Camera* weaponCam = nullptr;
    WeaponBehavior* gun = nullptr;
};

enum class Stance { Still, Aim, Walk, Sprint, SprintSideways };

struct FovCase {
    const char* name;
    Stance stance;
    float fov;
};

void PrintTo(const FovCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldOfView : public SightsTest, public ::testing::WithParamInterface<FovCase> {};

// The view widens only for a sprint that goes forward; walking keeps the normal view (the sprint pose needs
// a sprint or a crawl), aiming narrows it to the weapon's zoom.
TEST_P(FieldOfView, FollowsTheStance) {
    const FovCase& c = GetParam();
    Arm();
    switch (c.stance) {
        case Stance::Still:
            break;
        case Stance::Aim:
            Aim(true);
            break;
        case Stance::Walk:
            Hold(KeyCode::W, true);
            break;
        case Stance::Sprint:
            Hold(KeyCode::W, true);
            Hold(KeyCode::LeftShift, true);
            break;
        case Stance::SprintSideways:
            Hold(KeyCode::D, true);
            Hold(KeyCode::LeftShift, true);
            break;
    }
    Seconds(1.5f);
    EXPECT_NEAR(fov(), c.fov, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sights, FieldOfView,
                         ::testing::Values(FovCase{"StandingStill", Stance::Still, 75.0f},
                                           FovCase{"Aiming", Stance::Aim, kZoomFov},
                                           FovCase{"Walking", Stance::Walk, 75.0f},
                                           FovCase{"SprintingForward", Stance::Sprint, 85.0f},
                                           FovCase{"SprintKeyWhileStrafing", Stance::SprintSideways, 75.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The aim pose and its field of view are eased in, not jumped to: the spring takes a few tenths of a second,
// and the hip pose comes back the same way.
TEST_F(SightsTest, AimPoseIsReachedWithinTheSpringTime) {
    Arm();
    const Vector3 hip = gun->transform()->localPosition();
    Aim(true);
    Frames(3);
    EXPECT_GT(fov(), 60.0f) << "three frames in, the view is still on its way";
    Seconds(0.6f);
    EXPECT_NEAR(fov(), kZoomFov, 0.5f);
    const Vector3 aimed = gun->transform()->localPosition();
    EXPECT_NEAR(aimed.x, -0.1f, 0.004f);
    EXPECT_NEAR(aimed.y, 0.08f, 0.004f);
    EXPECT_NEAR(aimed.z, -0.05f, 0.004f);
    Aim(false);
    Seconds(1.0f);
    EXPECT_NEAR(fov(), 75.0f, 0.5f);
    EXPECT_NEAR(gun->transform()->localPosition().x, hip.x, 0.004f);
    EXPECT_NEAR(gun->transform()->localPosition().y, hip.y, 0.004f);
}

// The weapon camera shows the main camera's view of the frame before, 20° narrower.
TEST_F(SightsTest, WeaponCameraTrailsTheMainCameraByAFrame) {
    Arm();
    Aim(true);
    Frames(4);
    const float before = fov();
    Frames(1);
    EXPECT_NEAR(weaponCam->fieldOfView, before - 20.0f, 1e-4f);
    EXPECT_LT(fov(), before);
}

struct RefusalCase {
    const char* name;
    std::function<void(FPSPlayer&, WeaponBehavior&)> hold;  // applied every frame while aiming
    float fov;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class AimRefusal : public SightsTest, public ::testing::WithParamInterface<RefusalCase> {};

// Aiming keeps the hip pose while the weapon is lowered by the sprint clip, at one hit point or less, and in
// the tail of a shell reload.
TEST_P(AimRefusal, KeepsTheHipPose) {
    const RefusalCase& c = GetParam();
    Arm();
    Animation* clips = gun->gameObject()->AddComponent<Animation>();
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetLength(1.0f);
    clips->AddClip(clip, "RifleSprinting");
    for (int i = 0; i < 60; ++i) {
        hub->zoomed = true;
        c.hold(*hub, *gun);
        Frames(1);
    }
    EXPECT_NEAR(fov(), c.fov, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Sights, AimRefusal,
    ::testing::Values(
        RefusalCase{"Allowed", [](FPSPlayer&, WeaponBehavior&) {}, kZoomFov},
        RefusalCase{"WeaponLowered",
                    [](FPSPlayer&, WeaponBehavior& w) {
                        w.gameObject()
                            ->GetComponent<Animation>()
                            ->GetState("RifleSprinting")
                            ->SetNormalizedTime(0.5f);
                    },
                    75.0f},
        RefusalCase{"OneHitPoint", [](FPSPlayer& hub, WeaponBehavior&) { hub.hitPoints = 1.0f; }, 75.0f},
        RefusalCase{"LastShellTail",
                    [](FPSPlayer&, WeaponBehavior& w) { w.reloadLastStartTime = Time::time(); }, 75.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct SoundCase {
    const char* name;
    float meleeSwingDelay;
    int sounds;  // per transition
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SightsSounds : public SightsTest, public ::testing::WithParamInterface<SoundCase> {};

// Raising and lowering the sights each sound once; melee weapons make no sights sound.
TEST_P(SightsSounds, OncePerTransition) {
    const SoundCase& c = GetParam();
    Arm([&](WeaponBehavior& w) { w.meleeSwingDelay = c.meleeSwingDelay; });
    sights->sightsUpSnd = Clip("up");
    sights->sightsDownSnd = Clip("down");
    AudioSource* source = sights->aSource.get();
    ASSERT_NE(source, nullptr);
    Aim(true);
    Frames(3);
    EXPECT_EQ(source->playingOneShots(), c.sounds);
    Seconds(0.5f);
    EXPECT_EQ(source->playingOneShots(), 0) << "held aim does not repeat the sound";
    Aim(false);
    Frames(3);
    EXPECT_EQ(source->playingOneShots(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Sights, SightsSounds,
                         ::testing::Values(SoundCase{"Firearm", 0.0f, 1}, SoundCase{"MeleeWeapon", 0.3f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// While aiming the look turns slower by the weapon's factor, and at full speed again after.
TEST_F(SightsTest, AimScalesTheLookSensitivity) {
    Arm([](WeaponBehavior& w) { w.zoomSensitivity = 0.25f; });
    Aim(true);
    Seconds(0.6f);  // longer than a tap, which would keep the aim after the release
    EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity * 0.25f);
    Aim(false);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity);
}

}  // namespace
