#include "game/weapons/WeaponBehavior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/ArrowObject.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/Ironsights.h"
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
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {},
             const std::function<void()>& extra = {}) {
        BuildArmed({1, kPistol}, kSlots, extra);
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

namespace {

constexpr int kProjectilePool = 2;

// A weapon with the shot's extras: shells from their pool, pooled projectiles, the view kick, the
// minigun's spinning barrels and the launcher's rocket.
class ShotExtrasTest : public FiringTest {
  protected:
    void ArmWithShells() {
        Arm(
            [&](WeaponBehavior& w) {
                w.semiAuto = true;
                w.spawnShell = true;
                w.shellRBPoolIndex = kShellPool;
                GameObject* port = GameObject::Create("Ejection Port");
                port->transform()->SetParent(w.transform(), false);
                port->transform()->SetLocalPosition(Vector3(0.1f, -0.1f, 0.3f));
                w.shellEjectPosition = port->transform();
            },
            [&] { AddShellPool(2); });
    }
    // A projectile pool of a weightless 1 kg body with an arrow component.
    void ArmWithProjectiles(const std::function<void(WeaponBehavior&)>& configure) {
        Arm(
            [&](WeaponBehavior& w) {
                w.semiAuto = true;
                w.projectilePoolIndex = kProjectilePool;
                w.projectileForce = 30.0f;
                configure(w);
            },
            [&] {
                GameObject* arrow = GameObject::Create("Arrow");
                Rigidbody* arrowBody = arrow->AddComponent<Rigidbody>();
                arrowBody->useGravity = false;
                arrowBody->mass = 1.0f;
                arrow->AddComponent<BoxCollider>()->size = Vector3(0.02f, 0.02f, 0.5f);
                arrow->AddComponent<ArrowObject>()->damageAdd = 20.0f;
                AddPool(kProjectilePool, arrow, 2);
            });
    }
    ShellEjection* ActiveShell() {
        for (const Ref<GameObject>& s : Pool().objRegistry[kShellPool].pooledObjs)
            if (s && s->activeSelf()) return s->GetComponent<ShellEjection>();
        return nullptr;
    }
    GameObject* ActiveProjectile() {
        for (const Ref<GameObject>& p : Pool().objRegistry[kProjectilePool].pooledObjs)
            if (p && p->activeSelf()) return p.get();
        return nullptr;
    }
};

// A shot ejects a shell from its pool at the ejection port; it lands on the ground and sounds once, and
// goes back to the pool 0.75 s after it was thrown out.
TEST_F(ShotExtrasTest, ShotEjectsAShellThatLandsAndReturns) {
    ArmWithShells();
    const int sounds = SoundsPlayed();
    Input::SetScriptedMouseButton(0, true);
    Frames(1);
    Input::SetScriptedMouseButton(0, false);
    ShellEjection* shell = ActiveShell();
    ASSERT_NE(shell, nullptr);
    const float ejected = Time::time();
    EXPECT_LT(Vector3::Distance(shell->transform()->position(), gun->shellEjectPosition->position()), 0.1f);
    EXPECT_EQ(shell->transform()->parent(), gun->transform()) << "it moves with the weapon";
    EXPECT_EQ(shell->WeaponBehaviorComponent.get(), gun);
    while (Time::time() < ejected + 0.7f) Frames(1);
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    EXPECT_EQ(SoundsPlayed() - sounds, 1) << "it reached the ground and clinked";
    while (Time::time() < ejected + 0.8f) Frames(1);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(shell->transform()->parent(), Pool().transform());
}

// Shells collide with the world but never with the player who ejected them.
TEST_F(ShotExtrasTest, ShellsIgnoreThePlayerButNotTheWorld) {
    ArmWithShells();
    Tap();
    ShellEjection* shell = ActiveShell();
    ASSERT_NE(shell, nullptr);
    const Collider* own = shell->GetComponent<Collider>();
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(Physics::GetIgnoreCollision(own, capsule));
    EXPECT_FALSE(Physics::GetIgnoreCollision(own, ground->GetComponent<Collider>()));
}

// A projectile weapon takes a projectile from its pool in front of the camera and pushes it along the aim;
// it casts no ray of its own.
TEST_F(ShotExtrasTest, ProjectileLeavesTheCameraAlongTheAim) {
    ArmWithProjectiles([](WeaponBehavior& w) { w.projSpawnForward = 0.8f; });
    Input::SetScriptedMouseButton(0, true);
    Frames(1);
    Input::SetScriptedMouseButton(0, false);
    GameObject* arrow = ActiveProjectile();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(gun->projectile.get(), arrow);
    const Vector3 cam = camera->transform()->position();
    const Vector3 at = arrow->transform()->position();
    EXPECT_NEAR(Vector3::Distance(at, cam), 0.8f, 0.6f);
    const Vector3 v = arrow->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.magnitude(), 30.0f, 1.5f) << "impulse of the projectile force on 1 kg";
    EXPECT_GT(v.normalized().z, 0.99f) << "straight ahead";
    EXPECT_EQ(arrow->GetComponent<ArrowObject>()->objectPoolIndex, kProjectilePool);
    EXPECT_TRUE(gun->recordedHits().empty());
}

// A bow's push grows with the draw, over a floor; the draw is spent by the launch.
TEST_F(ShotExtrasTest, DrawnProjectileIsPushedByTheDraw) {
    ArmWithProjectiles([](WeaponBehavior& w) {
        w.pullProjectileForce = true;
        w.minimumProjForce = 5.0f;
    });
    gun->fireHoldMult = 0.5f;
    gun->Fire();
    Frames(1);
    ASSERT_NE(ActiveProjectile(), nullptr);
    EXPECT_FLOAT_EQ(gun->projectileForceAmt, 30.0f * 0.5f + 5.0f);
    EXPECT_FLOAT_EQ(gun->fireHoldMult, 0.0f);
    const ArrowObject* arrow = ActiveProjectile()->GetComponent<ArrowObject>();
    EXPECT_FLOAT_EQ(arrow->damageAddAmt, 20.0f * 0.5f);
    EXPECT_FLOAT_EQ(arrow->velFactor, 0.5f);
}

// The kick of a shot raises the view and falls back on its own.
TEST_F(ShotExtrasTest, KickRecoversAfterAShot) {
    Arm([](WeaponBehavior& w) {
        w.semiAuto = true;
        w.kickUp = 10.0f;
        w.kickSide = 0.0f;
    });
    const float pitch = camera->transform()->forward().y;
    Input::SetScriptedMouseButton(0, true);
    Frames(1);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_NEAR(look->recoilY, 10.0f * WeaponBehavior::kKickDegrees, 0.3f);
    Frames(3);
    EXPECT_GT(camera->transform()->forward().y, pitch) << "the view rose";
    Seconds(1.0f);
    EXPECT_NEAR(look->recoilY, 0.0f, 0.01f);
    EXPECT_NEAR(camera->transform()->forward().y, pitch, 1e-3f) << "and came back";
}

// Held automatic fire keeps the kick bounded, and it recovers once the trigger is released.
TEST_F(ShotExtrasTest, KickStaysBoundedUnderHeldFire) {
    Arm([](WeaponBehavior& w) {
        w.fireRate = 0.1f;
        w.kickUp = 10.0f;
    });
    float most = 0.0f;
    Input::SetScriptedMouseButton(0, true);
    for (int i = 0; i < 3 * kFps; ++i) {
        Frames(1);
        most = std::max(most, look->recoilY);
    }
    Input::SetScriptedMouseButton(0, false);
    EXPECT_GT(most, 1.0f);
    EXPECT_LT(most, 2.0f) << "each shot's kick mostly recovers before the next";
    Seconds(1.0f);
    EXPECT_NEAR(look->recoilY, 0.0f, 0.01f);
}

// The minigun's barrels spin with its shots.
TEST_F(ShotExtrasTest, MinigunSpinsItsBarrelsWhileFiring) {
    Arm([](WeaponBehavior& w) { w.fireRate = 0.05f; });
    GameObject* mg = GameObject::Create("Minigun");
    mg->transform()->SetParent(gun->transform(), false);
    GameObject* barrels = GameObject::Create("Barrels");
    barrels->transform()->SetParent(mg->transform(), false);
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName("MG_Weapon_Shooting");
    clip->SetCurve("Barrels", "Transform", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 0.2f, 120));
    Animation* spin = mg->AddComponent<Animation>();
    spin->AddClip(clip, "MG_Weapon_Shooting");
    gun->minigun = mg;
    Frames(2);
    EXPECT_FALSE(spin->IsPlaying("MG_Weapon_Shooting"));
    Input::SetScriptedMouseButton(0, true);
    Frames(5);
    EXPECT_TRUE(spin->IsPlaying("MG_Weapon_Shooting"));
    EXPECT_GT(barrels->transform()->localEulerAngles().z, 1.0f);
    Input::SetScriptedMouseButton(0, false);
}

// The launcher's rocket model hides with the shot and shows again 1 s later.
class RocketTest : public ShotExtrasTest {
  protected:
    void SetUp() override {
        ShotExtrasTest::SetUp();
        Arm([](WeaponBehavior& w) { w.semiAuto = true; });
        rocket = GameObject::Create("Rocket");
        rocket->transform()->SetParent(gun->transform(), false);
        gun->rpg = rocket;
        Input::SetScriptedMouseButton(0, true);
        Frames(1);
        Input::SetScriptedMouseButton(0, false);
        fired = Time::time();
    }
    GameObject* rocket = nullptr;
    float fired = 0.0f;
};

TEST_F(RocketTest, RocketShowsAgainASecondAfterTheShot) {
    EXPECT_FALSE(rocket->activeSelf());
    while (Time::time() < fired + 0.9f) Frames(1);
    EXPECT_FALSE(rocket->activeSelf());
    while (Time::time() < fired + 1.1f) Frames(1);
    EXPECT_TRUE(rocket->activeSelf());
}

// Cancelling every routine of the weapon (the player's action reset) during the delay does not leave the
// rocket hidden for good.
TEST_F(RocketTest, CancelledDelayStillShowsTheRocket) {
    Frames(5);
    ASSERT_FALSE(rocket->activeSelf());
    gun->StopAllRoutines();
    Frames(2);
    EXPECT_TRUE(rocket->activeSelf());
}

// Putting the launcher away during the delay stops it too; the rocket is back when the launcher is.
TEST_F(RocketTest, LauncherPutAwayDuringTheDelayComesBackLoaded) {
    Frames(5);
    weapons->SelectWeapon(1);
    Seconds(1.5f);
    ASSERT_EQ(weapons->currentWeapon, 1);
    weapons->SelectWeapon(kPistol);
    Seconds(1.0f);
    ASSERT_EQ(weapons->currentWeapon, kPistol);
    EXPECT_TRUE(rocket->activeSelf());
}

}  // namespace

namespace {

struct MeleeCase {
    const char* name;
    float crateDistance;
    size_t hits;
};

void PrintTo(const MeleeCase& c, std::ostream* os) {
    *os << c.name;
}

class MeleeReach : public FiringTest, public ::testing::WithParamInterface<MeleeCase> {};

// A melee weapon's swing is one ray of its own range; it spends nothing.
TEST_P(MeleeReach, SwingReachesOnlyItsRange) {
    const MeleeCase& c = GetParam();
    Arm([](WeaponBehavior& w) {
        w.meleeSwingDelay = 0.3f;
        w.range = 1.5f;
        w.semiAuto = true;
    });
    Box("Crate", Vector3(0, 1.9f, c.crateDistance), Vector3(1, 1, 0.2f));
    const int loaded = gun->bulletsLeft;
    Tap();
    ASSERT_EQ(gun->recordedHits().size(), c.hits);
    for (const RaycastHit& hit : gun->recordedHits())
        EXPECT_EQ(hit.transform()->gameObject()->name(), "Crate");
    EXPECT_EQ(gun->bulletsLeft, loaded);
}

INSTANTIATE_TEST_SUITE_P(Weapon, MeleeReach,
                         ::testing::Values(MeleeCase{"CrateWithinReach", 1.0f, 1},
                                           MeleeCase{"CrateBeyondReach", 2.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A weapon with a first-person flash and the body's third-person flash.
class MuzzleFlashTest : public FiringTest {
  protected:
    void SetUp() override {
        FiringTest::SetUp();
        Arm([&](WeaponBehavior& w) {
            w.semiAuto = true;
            w.muzzleFlashReduction = 3.5f;
            firstFlash = FlashObject("Flash", w.transform());
            w.muzzleFlash = firstFlash->transform();
            w.muzzleRendererComponent = firstFlash->GetComponent<MeshRenderer>();
            GameObject* lamp = GameObject::Create("Muzzle Light");
            lamp->transform()->SetParent(firstFlash->transform(), false);
            w.muzzleLightObj = lamp;
            w.muzzleLightComponent = lamp->AddComponent<Light>();
            w.muzzleLightComponent->SetEnabled(false);
            GameObject* bodyObj = GameObject::Create("Visible Body");
            auto* visible = bodyObj->AddComponent<VisibleBody>();
            thirdFlash = FlashObject("Third Flash", bodyObj->transform());
            visible->muzzleflashthird = thirdFlash;
            w.VisibleBodyComponent = visible;
        });
    }
    static GameObject* FlashObject(const char* name, Transform* parent) {
        GameObject* flash = GameObject::Create(name);
        flash->transform()->SetParent(parent, false);
        flash->AddComponent<MeshRenderer>()->SetEnabled(false);
        return flash;
    }
    bool shown(GameObject* flash) { return flash->GetComponent<MeshRenderer>()->enabled(); }
    void Shoot() {
        Input::SetScriptedMouseButton(0, true);
        Frames(1);
        Input::SetScriptedMouseButton(0, false);
    }
    GameObject* firstFlash = nullptr;
    GameObject* thirdFlash = nullptr;
};

// The flash of a shot shows, fades at its rate (alpha 0.4 to 0.5 at 3.5 a second: gone within 0.15 s) and
// switches off.
TEST_F(MuzzleFlashTest, FirstPersonFlashShowsAndFades) {
    Shoot();
    EXPECT_TRUE(shown(firstFlash));
    EXPECT_FALSE(shown(thirdFlash));
    const float alpha = gun->muzzleFlashColor.a;
    EXPECT_GE(alpha, 0.4f);
    EXPECT_LE(alpha, 0.5f);
    Frames(3);
    EXPECT_LT(gun->muzzleFlashColor.a, alpha);
    Seconds(0.2f);
    EXPECT_FALSE(shown(firstFlash));
}

// In third person the body's flash shows instead of the first-person one.
TEST_F(MuzzleFlashTest, ThirdPersonShowsTheBodysFlash) {
    control->thirdPersonActive = true;
    Shoot();
    EXPECT_TRUE(shown(thirdFlash));
    EXPECT_FALSE(shown(firstFlash));
    Seconds(0.2f);
    EXPECT_FALSE(shown(thirdFlash));
}

// The shot's light flares at 8 and goes out within a moment after its delay, in either view.
TEST_F(MuzzleFlashTest, MuzzleLightGoesOutInBothViews) {
    for (bool third : {false, true}) {
        control->thirdPersonActive = third;
        Shoot();
        EXPECT_TRUE(gun->muzzleLightComponent->enabled()) << (third ? "third" : "first") << " person";
        EXPECT_FLOAT_EQ(gun->muzzleLightComponent->intensity, 8.0f);
        Seconds(0.3f);  // 0.1 s delay, then 100 a second
        EXPECT_FALSE(gun->muzzleLightComponent->enabled()) << (third ? "third" : "first") << " person";
        Seconds(0.5f);
    }
}

// A dead player's flashes are switched off at once.
TEST_F(MuzzleFlashTest, DeathHidesBothFlashes) {
    Shoot();
    ASSERT_TRUE(shown(firstFlash));
    hub->hitPoints = 0.0f;
    Frames(1);
    EXPECT_FALSE(shown(firstFlash));
    EXPECT_FALSE(shown(thirdFlash));
}

}  // namespace

// ---- Readiness, reload, quick melee and pull-and-release ----

namespace {

constexpr int kHandSlot = 3;

void AddEmptyClip(Animation* anim, const char* name) {
    auto* clip = World::current().CreateAsset<AnimationClip>();
    clip->SetName(name);
    clip->SetLength(1.0f);
    anim->AddClip(clip, name);
}

// A weapon in hand whose model has the reload, fire, ready and neutral clips and whose object has the two
// sprint clips, on open ground.
class HandlingTest : public WeaponRig {
  protected:
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {}) {
        BuildArmed({1, kHandSlot}, kSlots, [&] {
            gun = behaviours[kHandSlot];
            gun->bulletMask = LayerMask(kShotMask);
            gun->bulletsPerClip = gun->bulletsToReload = 12;
            gun->bulletsLeft = 12;
            gun->ammo = 0;
            GameObject* mesh = GameObject::Create("Model");
            mesh->transform()->SetParent(gun->transform(), false);
            model = mesh->AddComponent<Animation>();
            for (const char* name : {"Reload", "Fire", "Ready", "Neutral"}) AddEmptyClip(model, name);
            gun->weaponMesh = mesh;
            sprintClips = gun->gameObject()->AddComponent<Animation>();
            for (const char* name : {"RifleSprinting", "PistolSprinting"}) AddEmptyClip(sprintClips, name);
            if (configure) configure(*gun);
        });
        PastStartLock();
        ASSERT_EQ(weapons->currentWeapon, kHandSlot);
    }
    bool reloading() const { return hub->IronsightsComponent && hub->IronsightsComponent->reloading; }
    // Steps frame by frame until `done` holds or `limit` seconds pass; the seconds it took.
    float Until(const std::function<bool()>& done, float limit) {
        const float start = Time::time();
        while (!done() && Time::time() - start < limit) Frames(1);
        return Time::time() - start;
    }
    void Sprint(bool on) {
        Hold(KeyCode::W, on);
        Hold(KeyCode::LeftShift, on);
    }

    WeaponBehavior* gun = nullptr;
    Animation* model = nullptr;
    Animation* sprintClips = nullptr;
};

// The rig has no sights of its own; the reload flag lives on them.
class SightedHandlingTest : public HandlingTest {
  protected:
    void Arm(const std::function<void(WeaponBehavior&)>& configure = {}) {
        HandlingTest::Arm([&](WeaponBehavior& w) {
            player->AddComponent<Ironsights>();
            if (configure) configure(w);
        });
    }
};

struct ReloadCase {
    const char* name;
    int perClip, step, left, ammo;
    bool press;                // R is pressed; otherwise the weapon is left alone
    int leftBeforeStep;        // just before the first reload time has passed
    int leftAfter, ammoAfter;  // once every step is over
};

void PrintTo(const ReloadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReloadTable : public SightedHandlingTest, public ::testing::WithParamInterface<ReloadCase> {};

// A magazine fills after the reload time; shells go in one per step, the first at once; a reload takes only
// what the reserve has and never starts without one.
TEST_P(ReloadTable, LoadsWhatTheWeaponTakes) {
    const ReloadCase& c = GetParam();
    constexpr float kReloadTime = 0.5f;
    Arm([&](WeaponBehavior& w) {
        w.bulletsPerClip = c.perClip;
        w.bulletsToReload = c.step;
        w.bulletsLeft = c.left;
        w.ammo = c.ammo;
        w.reloadTime = kReloadTime;
    });
    if (c.press) {
        Press(KeyCode::R);  // two frames
        Seconds(kReloadTime - 0.1f);
        EXPECT_EQ(gun->bulletsLeft, c.leftBeforeStep);
    }
    Seconds(6.0f);
    EXPECT_EQ(gun->bulletsLeft, c.leftAfter);
    EXPECT_EQ(gun->ammo, c.ammoAfter);
    EXPECT_FALSE(reloading());
}

INSTANTIATE_TEST_SUITE_P(
    Weapon, ReloadTable,
    ::testing::Values(ReloadCase{"MagazineWaitsItsReloadTime", 12, 12, 5, 20, true, 5, 12, 13},
                      ReloadCase{"MagazineTakesWhatTheReserveHas", 12, 12, 5, 3, true, 5, 8, 0},
                      ReloadCase{"FullMagazineIgnoresTheButton", 12, 12, 12, 20, true, 12, 12, 20},
                      ReloadCase{"NoReserveNoReload", 12, 12, 0, 0, true, 0, 0, 0},
                      ReloadCase{"EmptyMagazineReloadsItself", 12, 12, 0, 20, false, 0, 12, 8},
                      ReloadCase{"FirstShellGoesInAtOnce", 8, 1, 2, 10, true, 3, 8, 4},
                      ReloadCase{"ShellsStopWhenTheReserveRunsOut", 8, 1, 2, 3, true, 3, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two of eight shells and ten in reserve: the first at once, then one per reload time; the sixth plays the
// last-shell sound and a seventh step finds the magazine full.
TEST_F(SightedHandlingTest, ShellReloadStepsOnePerReloadTime) {
    Arm([](WeaponBehavior& w) {
        w.bulletsPerClip = 8;
        w.bulletsToReload = 1;
        w.bulletsLeft = 2;
        w.ammo = 10;
        w.reloadTime = 0.5f;
    });
    gun->reloadSnd = Clip("shell");
    gun->reloadLastSnd = Clip("last shell");
    std::vector<float> steps;
    int seen = gun->bulletsLeft;
    const float start = Time::time();
    Hold(KeyCode::R, true);
    while (Time::time() - start < 4.0f) {
        Frames(1);
        Hold(KeyCode::R, false);
        if (gun->bulletsLeft != seen) {
            steps.push_back(Time::time() - start);
            seen = gun->bulletsLeft;
        }
    }
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_LT(steps[0], 0.05f) << "the first shell goes in at once";
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] - steps[i - 1], 0.5f, 0.04f) << "step " << i;
    EXPECT_EQ(gun->bulletsLeft, 8);
    EXPECT_EQ(gun->ammo, 4);
    EXPECT_EQ(gun->otherfx->clip.get(), gun->reloadLastSnd.get());
    EXPECT_FALSE(reloading());
    EXPECT_EQ(gun->bulletsReloaded, 0) << "the full-magazine step ends the chain";
}

struct InterruptCase {
    const char* name;
    float sprintAfter;  // seconds into a 2 s reload
    int leftAfter;
    bool playsBackwards;
};

void PrintTo(const InterruptCase& c, std::ostream* os) {
    *os << c.name;
}

class ReloadInterrupt : public SightedHandlingTest, public ::testing::WithParamInterface<InterruptCase> {};

// Sprinting stops a magazine reload: past half of it the magazine is in, before half the old count stays and
// the clip runs back. Either way nothing is loaded later.
TEST_P(ReloadInterrupt, SprintDecidesByHalfTheReload) {
    const InterruptCase& c = GetParam();
    Arm([](WeaponBehavior& w) {
        w.bulletsLeft = 5;
        w.ammo = 20;
        w.reloadTime = 2.0f;
    });
    Press(KeyCode::R);
    ASSERT_TRUE(reloading());
    Seconds(c.sprintAfter - 2.0f / kFps);
    Sprint(true);
    const float took = Until([&] { return !reloading(); }, 1.0f);
    EXPECT_LT(took, 0.25f) << "sprinting interrupts the reload";
    EXPECT_EQ(gun->bulletsLeft, c.leftAfter);
    if (c.playsBackwards) {
        EXPECT_FLOAT_EQ(model->GetState("Reload")->speed(), -1.5f * gun->reloadAnimSpeed);
    }
    Sprint(false);
    Seconds(2.5f);
    EXPECT_EQ(gun->bulletsLeft, c.leftAfter);
    EXPECT_EQ(gun->bulletsLeft + gun->ammo, 25);
}

INSTANTIATE_TEST_SUITE_P(Weapon, ReloadInterrupt,
                         ::testing::Values(InterruptCase{"PastHalfCompletes", 1.15f, 12, false},
                                           InterruptCase{"BeforeHalfKeepsTheOldCount", 0.7f, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RecoveryCase {
    const char* name;
    bool pistolSprint;
    float recovery;
    float clipSpeed;
};

void PrintTo(const RecoveryCase& c, std::ostream* os) {
    *os << c.name;
}

class SprintRecovery : public HandlingTest, public ::testing::WithParamInterface<RecoveryCase> {};

// The sprint pose lowers the weapon; after the sprint the first shot waits the weapon's recovery time. The
// sprint clip runs forward at its speed and back when the sprint ends.
TEST_P(SprintRecovery, FirstShotWaitsTheRecovery) {
    const RecoveryCase& c = GetParam();
    Arm([&](WeaponBehavior& w) { w.PistolSprintAnim = c.pistolSprint; });
    AnimationState* clip = sprintClips->GetState(c.pistolSprint ? "PistolSprinting" : "RifleSprinting");
    Sprint(true);
    Seconds(1.0f);
    EXPECT_FALSE(gun->canShoot);
    EXPECT_FLOAT_EQ(clip->speed(), c.clipSpeed);
    Sprint(false);
    Input::SetScriptedMouseButton(0, true);
    const int before = gun->bulletsLeft;
    const float wait = Until([&] { return gun->bulletsLeft < before; }, 1.5f);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_GE(wait, c.recovery);
    EXPECT_LT(wait, c.recovery + 0.15f);
    EXPECT_FLOAT_EQ(clip->speed(), -c.clipSpeed);
}

INSTANTIATE_TEST_SUITE_P(Weapon, SprintRecovery,
                         ::testing::Values(RecoveryCase{"Rifle", false, 0.4f, 2.0f},
                                           RecoveryCase{"Pistol", true, 0.2f, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walking keeps the weapon ready.
TEST_F(HandlingTest, WalkingKeepsTheWeaponReady) {
    Arm();
    Hold(KeyCode::W, true);
    Seconds(1.0f);
    EXPECT_TRUE(gun->canShoot);
    Hold(KeyCode::W, false);
}

struct QuickMeleeCase {
    const char* name;
    float distance;  // of the target's face ahead
    float pitch;     // of the look, degrees (negative looks down)
    bool allowDownward;
    bool swings, hits;
};

void PrintTo(const QuickMeleeCase& c, std::ostream* os) {
    *os << c.name;
}

class QuickMelee : public SightedHandlingTest, public ::testing::WithParamInterface<QuickMeleeCase> {};

// The melee button knocks with the firearm: one short ray, no cartridge spent; looking steeply down it does
// nothing unless the weapon allows downward swings.
TEST_P(QuickMelee, OneShortRayWithoutAmmunition) {
    const QuickMeleeCase& c = GetParam();
    Arm([&](WeaponBehavior& w) {
        w.offhandMeleeAttack = true;
        w.allowDownwardMelee = c.allowDownward;
    });
    Box("Target", Vector3(0, 1.9f, c.distance + 0.25f), Vector3(4, 4, 0.5f));
    look->rotationY = c.pitch;
    Frames(2);
    Press(KeyCode::V);
    EXPECT_EQ(gun->meleeActive, c.swings);
    EXPECT_EQ(gun->recordedHits().size(), c.hits ? 1u : 0u);
    EXPECT_EQ(gun->bulletsLeft, 12);
}

INSTANTIATE_TEST_SUITE_P(Weapon, QuickMelee,
                         ::testing::Values(QuickMeleeCase{"InReachHits", 1.2f, 0.0f, true, true, true},
                                           QuickMeleeCase{"OutOfReachMisses", 2.5f, 0.0f, true, true, false},
                                           QuickMeleeCase{"LookingDownRefused", 1.2f, -80.0f, false, false, false},
                                           QuickMeleeCase{"LookingDownAllowed", 1.2f, -80.0f, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A swing lasts the attack time; a second press during it starts nothing, and fire held meanwhile shoots
// nothing.
TEST_F(SightedHandlingTest, MeleeLastsItsAttackTime) {
    Arm([](WeaponBehavior& w) {
        w.offhandMeleeAttack = true;
        w.meleeAttackTime = 0.3f;
    });
    Press(KeyCode::V);
    const float began = gun->lastMeleeTime;
    Input::SetScriptedMouseButton(0, true);
    Seconds(0.1f);
    Press(KeyCode::V);
    EXPECT_FLOAT_EQ(gun->lastMeleeTime, began);
    Seconds(0.05f);
    EXPECT_TRUE(gun->meleeActive);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_EQ(gun->bulletsLeft, 12);
    Until([&] { return !gun->meleeActive; }, 1.0f);
    EXPECT_NEAR(Time::time() - began, 0.3f, 0.04f);
}

// Looking down mid-swing does not leave the weapon stuck in the swing (it would never fire again).
TEST_F(SightedHandlingTest, SwingEndsWhileLookingDown) {
    Arm([](WeaponBehavior& w) {
        w.offhandMeleeAttack = true;
        w.allowDownwardMelee = false;
    });
    Press(KeyCode::V);
    ASSERT_TRUE(gun->meleeActive);
    look->rotationY = -80.0f;
    Seconds(0.5f);
    EXPECT_FALSE(gun->meleeActive);
}

// The melee button during a reload stops it; the magazine keeps its count.
TEST_F(SightedHandlingTest, MeleeStopsAReload) {
    Arm([](WeaponBehavior& w) {
        w.offhandMeleeAttack = true;
        w.bulletsLeft = 5;
        w.ammo = 20;
    });
    Press(KeyCode::R);
    ASSERT_TRUE(reloading());
    Seconds(0.2f);
    Press(KeyCode::V);
    EXPECT_TRUE(gun->meleeActive);
    EXPECT_FALSE(reloading());
    Seconds(2.5f);
    EXPECT_EQ(gun->bulletsLeft, 5);
    EXPECT_EQ(gun->ammo, 20);
}

struct DrawCase {
    const char* name;
    float hold;  // seconds the fire button is held
    float mult;  // the draw fraction at the release
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawAndRelease : public HandlingTest, public ::testing::WithParamInterface<DrawCase> {};

// A bow draws while fire is held; the draw fraction grows to 1 over the full-draw time; the arrow leaves the
// release time after the release, and a tap is released only once the minimum pull has passed.
TEST_P(DrawAndRelease, FractionAndReleaseTiming) {
    const DrawCase& c = GetParam();
    Arm([](WeaponBehavior& w) {
        w.fireOnRelease = true;
        w.doReload = false;
        w.ammo = 10;
        w.maxHoldTime = 3.0f;
        w.pullTime = 0.5f;
        w.releaseTime = 0.5f;
    });
    Input::SetScriptedMouseButton(0, true);
    Seconds(c.hold);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_NEAR(gun->fireHoldMult, c.mult, 0.02f);
    EXPECT_EQ(gun->ammo, 10) << "nothing leaves while drawing";
    const float wait = Until([&] { return gun->ammo < 10; }, 2.0f);
    const float expected = std::max(0.0f, 0.5f - c.hold) + 0.5f;
    EXPECT_NEAR(wait, expected, 0.05f);
    Seconds(1.0f);
    EXPECT_EQ(gun->ammo, 9) << "one arrow per draw";
}

INSTANTIATE_TEST_SUITE_P(Weapon, DrawAndRelease,
                         ::testing::Values(DrawCase{"FullDraw", 3.2f, 1.0f}, DrawCase{"HalfDraw", 1.5f, 0.5f},
                                           DrawCase{"Tap", 0.1f, 0.1f / 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// R during a sprint ends the sprint and reloads; the reload is not undone by the sprint it ended.
TEST_F(SightedHandlingTest, ReloadPressEndsASprintAndReloads) {
    Arm([](WeaponBehavior& w) {
        w.bulletsLeft = 5;
        w.ammo = 20;
    });
    Hold(KeyCode::W, true);
    Press(KeyCode::LeftShift, 0.1f);  // a tap keeps the sprint going while moving forward
    Seconds(0.5f);
    ASSERT_TRUE(walker->sprintActive);
    Press(KeyCode::R);
    EXPECT_FALSE(walker->sprintActive);
    EXPECT_TRUE(reloading());
    Seconds(2.0f);
    Hold(KeyCode::W, false);
    EXPECT_EQ(gun->bulletsLeft, 12);
    EXPECT_EQ(gun->ammo, 13);
}

// Fire held through a shell reload stops it once two shells are in and a reload time has passed since the
// last one; the magazine is then not filled to the top.
TEST_F(SightedHandlingTest, FireHeldStopsAShellReloadAfterTwoShells) {
    Arm([](WeaponBehavior& w) {
        w.bulletsPerClip = 8;
        w.bulletsToReload = 1;
        w.bulletsLeft = 2;
        w.ammo = 10;
        w.reloadTime = 0.5f;
    });
    Press(KeyCode::R);
    Input::SetScriptedMouseButton(0, true);
    Seconds(0.7f);
    EXPECT_TRUE(reloading()) << "two shells are in, but the last came less than a reload time ago";
    const float stopped = 0.7f + Until([&] { return !reloading(); }, 1.5f);
    Frames(1);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_NEAR(stopped, 1.0f, 0.05f);
    EXPECT_FALSE(reloading());
    EXPECT_EQ(gun->bulletsReloaded, 0);
    EXPECT_EQ(gun->ammo, 8) << "two shells went in, the third step gave way to the trigger";
    EXPECT_LT(gun->bulletsLeft, 4) << "and the held trigger fired";
}

// The weapon is pulled back by its recoil for a tenth of a second after a shot, then returns.
TEST_F(SightedHandlingTest, RecoilPullsTheWeaponBackBriefly) {
    Arm();
    Ironsights* sights = hub->IronsightsComponent.get();
    Input::SetScriptedMouseButton(0, true);
    Frames(2);
    Input::SetScriptedMouseButton(0, false);
    EXPECT_FLOAT_EQ(sights->zPosRecNext, gun->kickBackAmtUnzoom);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(sights->zPosRecNext, 0.0f);
}

}  // namespace
