#include "game/weapons/WeaponBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "game/weapons/WeaponRigTesting.h"

namespace {

constexpr int kPistol = 3;
constexpr int kShotMask = ~(1 << 11);  // everything but the player

struct SetupCase {
    const char* name;
    std::function<void(WeaponBehavior&)> configure;
    int bulletsLeft, bulletsToReload, ammo;
    bool touch = false;
};

void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}

class SetupTable : public WeaponRig, public ::testing::WithParamInterface<SetupCase> {};

// Start brings a weapon's magazine and reserve inside their limits; "touch" loads 999 only into magazines.
TEST_P(SetupTable, StartClamps) {
    const SetupCase& c = GetParam();
    if (c.touch) KeyValueStore::SetInt("touch", 1);
    Build([&](FPSRigidBodyWalker&) {
        GameObject* slot = GameObject::Create("Weapon");
        slot->transform()->SetParent(camera->transform(), false);
        WeaponBehavior* w = slot->AddComponent<WeaponBehavior>();
        c.configure(*w);
        behaviours.push_back(w);
    });
    const WeaponBehavior& w = *behaviours[0];
    EXPECT_EQ(w.bulletsLeft, c.bulletsLeft);
    EXPECT_EQ(w.bulletsToReload, c.bulletsToReload);
    EXPECT_EQ(w.ammo, c.ammo);
}

INSTANTIATE_TEST_SUITE_P(
    Weapon, SetupTable,
    ::testing::Values(
        SetupCase{"DefaultReloadStepBecomesTheMagazine", [](WeaponBehavior&) {}, 0, 30, 150},
        SetupCase{"OverfullMagazineIsCut", [](WeaponBehavior& w) { w.bulletsLeft = 45; }, 30, 30, 150},
        SetupCase{"ReserveAboveItsCapIsCut",
                  [](WeaponBehavior& w) {
                      w.ammo = 500;
                      w.maxAmmo = 120;
                  },
                  0, 30, 120},
        SetupCase{"NegativeReserveBecomesEmpty", [](WeaponBehavior& w) { w.ammo = -4; }, 0, 30, 0},
        SetupCase{"MeleeStartsFull", [](WeaponBehavior& w) { w.meleeSwingDelay = 0.3f; }, 30, 30, 150},
        SetupCase{"ShellWeaponKeepsItsStep",
                  [](WeaponBehavior& w) {
                      w.bulletsPerClip = 8;
                      w.bulletsToReload = 1;
                  },
                  0, 1, 150},
        SetupCase{"TouchLoadsTheMagazine", [](WeaponBehavior&) {}, 999, 30, 150, true},
        // A part-filled magazine, so that no automatic reload refills it in the frames after start.
        SetupCase{"TouchLeavesTheSecondGun",
                  [](WeaponBehavior& w) {
                      w.secondpistol = true;
                      w.bulletsLeft = 5;
                  },
                  5, 30, 150, true},
        SetupCase{"TouchLeavesWeaponsWithoutMagazine",
                  [](WeaponBehavior& w) {
                      w.doReload = false;
                      w.bulletsLeft = 2;
                  },
                  2, 30, 150, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeaponMask, LiquidMaskLeavesOutWater) {
    Engine engine;
    GameObject* go = GameObject::Create("Weapon");
    WeaponBehavior* w = go->AddComponent<WeaponBehavior>();
    w->bulletMask = LayerMask(~0);
    engine.Step(1);
    EXPECT_EQ(w->liquidMask.value, ~(1 << WeaponBehavior::kWaterLayer));
}

// A pistol in hand facing a wall 6 m ahead.
class FiringTest : public WeaponRig {
  protected:
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {}) {
        BuildArmed({1, kPistol});
        Box("Wall", Vector3(0, 1.9f, 6.0f), Vector3(20, 20, 0.5f));
        gun = behaviours[kPistol];
        gun->bulletMask = LayerMask(kShotMask);
        gun->bulletsLeft = gun->bulletsPerClip = 1000;
        gun->bulletsToReload = 1000;
        gun->ammo = 0;
        if (configure) configure(*gun);
        PastStartLock();
        ASSERT_EQ(weapons->currentWeapon, kPistol);
    }
    int HoldFire(float seconds) {
        const int before = gun->bulletsLeft;
        Input::SetScriptedMouseButton(0, true);
        Seconds(seconds);
        Input::SetScriptedMouseButton(0, false);
        Frames(2);
        return before - gun->bulletsLeft;
    }
    void Tap() {
        Input::SetScriptedMouseButton(0, true);
        Frames(3);
        Input::SetScriptedMouseButton(0, false);
        Seconds(0.5f);
    }
    WeaponBehavior* gun = nullptr;
};

struct RateCase {
    float fireRate;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.fireRate << " s";
}

class AutomaticRate : public FiringTest, public ::testing::WithParamInterface<RateCase> {};

// Held fire at 60 frames a second gives one shot per fire rate whether or not the rate divides the frame:
// the shots are spaced on the audio clock.
TEST_P(AutomaticRate, ShotsPerSecondFollowTheRate) {
    const RateCase& c = GetParam();
    Arm([&](WeaponBehavior& w) { w.fireRate = c.fireRate; });
    const float window = 3.0f;
    const int shots = HoldFire(window);
    const float expected = window / c.fireRate;
    EXPECT_NEAR(shots, expected, 2.0f) << "rate " << c.fireRate;
}

INSTANTIATE_TEST_SUITE_P(Weapon, AutomaticRate,
                         ::testing::Values(RateCase{0.1f}, RateCase{0.097f}, RateCase{0.25f},
                                           RateCase{0.05f}),
                         [](const auto& info) {
                             return "Rate" + std::to_string(static_cast<int>(info.param.fireRate * 1000));
                         });

TEST_F(FiringTest, SemiAutomaticNeedsARelease) {
    Arm([](WeaponBehavior& w) { w.semiAuto = true; });
    EXPECT_EQ(HoldFire(1.0f), 1);
    Seconds(0.5f);
    EXPECT_EQ(HoldFire(1.0f), 1);
}

TEST_F(FiringTest, BurstFiresItsCountPerPress) {
    Arm([](WeaponBehavior& w) {
        w.burstFire = true;
        w.burstShots = 3;
    });
    EXPECT_EQ(HoldFire(1.5f), 3);
    Seconds(0.5f);
    EXPECT_EQ(HoldFire(1.5f), 3);
}

// Each shot takes a cartridge from the pistol's magazine and hands it back to the reserve.
TEST_F(FiringTest, PistolShotReturnsItsCartridgeToTheReserve) {
    Arm([](WeaponBehavior& w) {
        w.pistol = true;
        w.semiAuto = true;
    });
    const int total = gun->bulletsLeft + gun->ammo;
    Tap();
    Tap();
    EXPECT_EQ(gun->ammo, 2);
    EXPECT_EQ(gun->bulletsLeft + gun->ammo, total);
}

// The returned cartridge never lifts the reserve above its cap.
TEST_F(FiringTest, PistolReturnStopsAtTheReserveCap) {
    Arm([](WeaponBehavior& w) {
        w.pistol = true;
        w.semiAuto = true;
        w.maxAmmo = 1;
    });
    Tap();
    Tap();
    EXPECT_EQ(gun->ammo, 1);
    EXPECT_EQ(gun->bulletsLeft, 998);
}

TEST_F(FiringTest, EmptyMagazineNeverFires) {
    Arm([](WeaponBehavior& w) { w.bulletsLeft = 0; });
    Input::SetScriptedMouseButton(0, true);
    Seconds(1.0f);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_TRUE(gun->recordedHits().empty());
    EXPECT_EQ(gun->bulletsLeft, 0);
}

// Every pellet casts its own ray; each meets the wall ahead.
TEST_F(FiringTest, EveryPelletCastsARay) {
    Arm([](WeaponBehavior& w) {
        w.projectileCount = 8;
        w.semiAuto = true;
        w.shotSpread = 0.05f;
    });
    Tap();
    ASSERT_EQ(gun->recordedHits().size(), 8u);
    for (const RaycastHit& hit : gun->recordedHits()) EXPECT_NEAR(hit.point.z, 5.75f, 0.05f);
}

// Spray stays inside its spread, grows with a string of shots and stays bounded.
TEST_F(FiringTest, SpreadGrowsAlongAStringAndStaysBounded) {
    Arm([](WeaponBehavior& w) {
        w.shotSpread = 0.02f;
        w.useRecoilIncrease = true;
        w.shotsBeforeRecoil = 4;
        w.aimDirRecoilIncrease = 2.0f;
    });
    auto widest = [&](int fired) {
        gun->bulletsJustFired = fired;
        float most = 0.0f;
        for (int i = 0; i < 200; ++i) {
            const Vector3 local = gun->transform()->InverseTransformDirection(gun->SprayDirection());
            most = std::max(most, std::max(std::fabs(local.x), std::fabs(local.y)));
        }
        return most;
    };
    const float early = widest(0);
    const float late = widest(20);
    EXPECT_LE(early, 0.02f * 1.2f + 1e-5f);
    EXPECT_GT(late, early);
    EXPECT_LE(late, 0.02f * std::pow(17.0f, 0.6f) + 1e-5f);
}

// Below a time scale of 1 shots are also held to one per fire rate of game time.
TEST_F(FiringTest, SlowMotionHoldsShotsToTheRateInGameTime) {
    Arm([](WeaponBehavior& w) { w.fireRate = 0.1f; });
    KeyValueStore::SetInt("bulletoff", 1);
    Time::SetTimeScale(0.35f);
    const int before = gun->bulletsLeft;
    const float gameStart = Time::time();
    Input::SetScriptedMouseButton(0, true);
    Seconds(3.0f);
    Input::SetScriptedMouseButton(0, false);
    const float gameSpan = Time::time() - gameStart;
    const int shots = before - gun->bulletsLeft;
    EXPECT_LE(shots, static_cast<int>(gameSpan / 0.1f) + 1);
    EXPECT_GT(shots, 0);
}

}  // namespace

namespace {

// An empty weapon with no reserve clicks once per press, however long fire is held.
TEST_F(FiringTest, DryClickOncePerPress) {
    Arm([](WeaponBehavior& w) { w.bulletsLeft = 0; });
    gun->noammoSnd = Clip("click");  // 0.1 s long
    AudioSource* other = gun->otherfx.get();
    ASSERT_NE(other, nullptr);
    Input::SetScriptedMouseButton(0, true);
    Frames(3);
    EXPECT_TRUE(other->hasVoices()) << "the first frame of a press clicks";
    Seconds(0.5f);
    EXPECT_FALSE(other->hasVoices()) << "holding on does not click again";
    Input::SetScriptedMouseButton(0, false);
    Frames(3);
    Input::SetScriptedMouseButton(0, true);
    Frames(3);
    EXPECT_TRUE(other->hasVoices()) << "a new press clicks again";
    Input::SetScriptedMouseButton(0, false);
}

}  // namespace

namespace {

// Third person shrinks the first-person model to almost nothing and gives back the scale it had at start.
TEST_F(FiringTest, ThirdPersonShrinksTheModelAndBack) {
    Arm();
    GameObject* mesh = GameObject::Create("Model");
    mesh->transform()->SetParent(gun->transform(), false);
    mesh->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 2.0f));
    mesh->AddComponent<Animation>();
    gun->weaponMesh = mesh;
    gun->WeaponAnimationComponent = mesh->GetComponent<Animation>();
    gun->initialWeaponMeshScale = mesh->transform()->localScale();
    hub->thirdperson = control->thirdPersonActive = true;
    Frames(2);
    EXPECT_NEAR(mesh->transform()->localScale().x, 0.001f, 1e-6f);
    hub->thirdperson = control->thirdPersonActive = false;
    Frames(2);
    EXPECT_NEAR(mesh->transform()->localScale().z, 2.0f, 1e-6f);
}

// The weapon's angles ease toward their target instead of jumping.
TEST_F(FiringTest, GunAnglesEaseTowardTheTarget) {
    Arm();
    gun->gunAnglesTarget = Vector3(10.0f, 0.0f, 0.0f);
    Frames(1);
    EXPECT_GT(gun->gunAngles.x, 0.0f);
    EXPECT_LT(gun->gunAngles.x, 5.0f);
    Seconds(1.5f);
    EXPECT_NEAR(gun->gunAngles.x, 10.0f, 0.1f);
}

}  // namespace
