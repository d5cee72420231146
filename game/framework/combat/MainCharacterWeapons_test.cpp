// The main character's weapon state machine, firing, ammunition and selection.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/services/Input.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/MainCharacter.h"

namespace {

using AI = GenericMainCharacter::cAIType;
using Kind = GenericWeapon::WeaponType;
using State = MainCharacter::WeaponState;

class Weapons : public ::testing::Test, protected CombatTestField {
  protected:
    // Returns the character with its weapon raised and in guard, so the first held frame can
    // already fire. Call it once, before Hold.
    MainCharacter* Player(const std::vector<WeaponSpec>& weapons) {
        MainCamera();
        MainCharacter* player = Soldier("Player", Vector3(0, 1, 0), AI::noAI, weapons);
        player->aimEnabled = true;
        engine.Step(1);  // start, load, raise
        return player;
    }
    // Holds the trigger for `frames` frames.
    void Hold(MainCharacter* c, int frames) {
        // ForceShoot has to be repeated because a request lasts one frame; a frame without it
        // drops the weapon back to guard, as WeaponStates checks.
        for (int i = 0; i < frames; ++i) {
            c->ForceShoot();
            engine.Step(1);
        }
    }
};

struct SequenceCase {
    const char* name;
    Kind kind;
    State guard;
    State shoot;
    // Expected base of the animation name, without the action suffix: "Rifle" here goes with
    // "Guard" in actionSufix.
    const char* stem;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// Does not build on Weapons, because Player() already steps a frame and would skip the takeWeapon
// state that this test has to see.
class WeaponStates : public ::testing::TestWithParam<SequenceCase>, protected CombatTestField {};

TEST_P(WeaponStates, RaiseGuardShootAndBackToGuard) {
    MainCamera();
    MainCharacter* c = Soldier("Player", Vector3(0, 1, 0), AI::noAI, {WeaponSpec{.type = GetParam().kind}});
    EXPECT_EQ(c->weaponState, State::takeWeapon);
    engine.Step(1);
    EXPECT_EQ(c->weaponState, GetParam().guard);
    EXPECT_EQ(c->actualAnimationName, GetParam().stem);
    EXPECT_EQ(c->actionSufix, "Guard");
    c->ForceShoot();
    engine.Step(1);
    EXPECT_EQ(c->weaponState, GetParam().shoot);
    engine.Step(1);  // trigger released
    EXPECT_EQ(c->weaponState, GetParam().guard);
}

// Two kinds may share one set of states: a basic gun runs through the rifle's guard and shoot
// states under the rifle's stem.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WeaponStates,
    ::testing::Values(
        SequenceCase{"Rifle", Kind::rifle, State::rifle_guard, State::RifleShoot, "Rifle"},
        SequenceCase{"BasicGun", Kind::basicGun, State::rifle_guard, State::RifleShoot, "Rifle"},
        SequenceCase{"MachineGun", Kind::machinegun, State::machinegun_guard, State::machinegun_shoot,
                     "Machinegun"},
        SequenceCase{"Bazooka", Kind::bazooka, State::bazooka_guard, State::bazooka_shoot, "Bazooka"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weapons, AMachineGunHeldForASecondFiresAboutTenTimesOneUnitEach) {
    MainCharacter* c = Player({WeaponSpec{
        .type = Kind::machinegun, .ammunition = 100, .shootMinTime = 0.1f, .bulletsPerShoot = 3}});
    // 50 frames of 0.02 s are one second, which at 0.1 s between shots gives about ten. The range
    // of 9 to 11 absorbs the rounding of shot times to whole frames.
    Hold(c, 50);
    const int used = 100 - c->GetActualWeaponActualBullets();
    EXPECT_GE(used, 9);
    EXPECT_LE(used, 11);
    // Bullets come from a ring of 40 and the index moves by three a shot, while ammunition drops
    // by one. Ten shots leave the index at 30 and the ammunition at 90.
    EXPECT_EQ(c->actualPhyBulletIndex, (3 * used) % 40);
}

TEST_F(Weapons, AShotgunPullLaunchesEightBulletsForOneUnit) {
    MainCharacter* c = Player(
        {WeaponSpec{.type = Kind::shotgun, .ammunition = 10, .shootMinTime = 5.0f, .bulletsPerShoot = 8}});
    // A single frame is enough: all eight bullets leave together, and the 5 s minimum time rules
    // out a second shot.
    Hold(c, 1);
    EXPECT_EQ(ActiveBullets(c), 8);
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 9);
    EXPECT_TRUE(c->GetHaveRecenltyShooteed());
}

TEST_F(Weapons, FiringTheLastUnitSwitchesToTheNextLoadedWeaponAndLowersTheOld) {
    MainCharacter* c = Player({WeaponSpec{.type = Kind::rifle, .ammunition = 1},
                               WeaponSpec{.type = Kind::basicGun, .ammunition = 0},
                               WeaponSpec{.type = Kind::machinegun, .ammunition = 5}});
    // The search skips index 1, which is empty, and lands on 2. The selection changes at once, but
    // the old weapon still has to go down, so the state is leaveWeapon and the flag remembers that
    // a raise is due.
    Hold(c, 1);
    EXPECT_EQ(c->GetSelectedWeapon(), 2);
    EXPECT_EQ(c->weaponState, State::leaveWeapon);
    EXPECT_TRUE(c->haveToGoToGuardState);
    engine.Step(60);  // down at 9 per second, then up again
    EXPECT_EQ(c->weaponState, State::machinegun_guard);
    EXPECT_FALSE(c->haveToGoToGuardState);
}

TEST_F(Weapons, WithEveryWeaponEmptyTheSelectionStaysAndTheWeaponStaysDown) {
    MainCharacter* c = Player({WeaponSpec{.type = Kind::rifle, .ammunition = 1},
                               WeaponSpec{.type = Kind::machinegun, .ammunition = 0}});
    Hold(c, 1);
    EXPECT_EQ(c->GetSelectedWeapon(), 0);
    // Two more seconds on the trigger must not fire, change the selection or bring the empty
    // weapon back up.
    Hold(c, 100);
    EXPECT_EQ(c->GetSelectedWeapon(), 0);
    EXPECT_LT(c->WeaponPosition.y, c->weaponBasePositionY);
    EXPECT_EQ(c->actualPhyBulletIndex, 1);  // the one shot of the last unit, nothing after it
}

TEST_F(Weapons, WithoutWeaponsTheCharacterStillRuns) {
    MainCharacter* c = Player({});
    Hold(c, 5);
    EXPECT_EQ(c->GetActualWeapon(), nullptr);
    EXPECT_TRUE(c->GetNoWeaponSelected());
    EXPECT_EQ(c->GetActualWeaponLaunchZone(), nullptr);
    // These two calls have no check after them: they only have to return with an empty weapon
    // list, the second with an index that is out of range.
    c->TryToChangeWeapon();
    c->SetSelectedWeapon(3, 10);
}

TEST_F(Weapons, ABazookaWithoutWeaponClipsReturnsToGuardWithoutFiring) {
    missiles = true;
    MainCharacter* c = Player({WeaponSpec{.type = Kind::bazooka, .ammunition = 3}});
    // 0.6 s of trigger would be long enough to launch if the shot were timed by a clip, as in the
    // next test. With no clip to time it, the ammunition stays at 3.
    Hold(c, 30);
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 3);
}

TEST_F(Weapons, ABazookaFiresOneMissileAThirdOfASecondIntoItsClip) {
    missiles = true;
    MainCamera();
    MainCharacter* c =
        Soldier("Player", Vector3(0, 1, 0), AI::noAI, {WeaponSpec{.type = Kind::bazooka, .ammunition = 3}});
    // Inactive while the Animation is added, so the clips are in place before the character runs
    // its first frame.
    c->gameObject()->SetActive(false);
    auto* animation = c->gameObject()->AddComponent<Animation>();
    // The names are "Weapon_" plus the stem plus the action suffix, so they must match "Bazooka"
    // with "Guard" and "Shoot".
    for (const char* name : {"Weapon_BazookaGuard", "Weapon_BazookaShoot", "Weapon_All"}) {
        auto* clip = World::current().CreateAsset<AnimationClip>();
        clip->SetName(name);
        clip->SetLength(1.0f);
        animation->AddClip(clip, name);
    }
    c->gameObject()->SetActive(true);
    c->aimEnabled = true;
    engine.Step(1);
    ASSERT_EQ(c->weaponState, State::bazooka_guard);
    Hold(c, 1);
    ASSERT_EQ(c->weaponState, State::bazooka_shoot);
    // The frame before this one entered the shoot state, so timing starts there. At 0.34 s the
    // missile is still in place, and three frames later, at 0.40 s, it has gone.
    Hold(c, 17);  // 0.34 s into the clip
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 3);
    Hold(c, 3);
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 2);
    EXPECT_TRUE(c->misilList[0]->GetComponent<GenericPhyMisil>()->GetIsWorking());
    Hold(c, 20);  // the rest of the 0.8 s window: still one missile for this pull
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 2);
}

TEST_F(Weapons, ChangingTheSelectionFromOutsideSetsItsAmmunition) {
    MainCharacter* c = Player({WeaponSpec{.type = Kind::rifle, .ammunition = 10},
                               WeaponSpec{.type = Kind::machinegun, .ammunition = 10}});
    // The second argument becomes the ammunition of the newly selected weapon; the one left behind
    // keeps its own count.
    c->SetSelectedWeapon(1, 4);
    EXPECT_EQ(c->GetSelectedWeapon(), 1);
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 4);
    EXPECT_EQ(c->weaponList[0]->ActualBullets, 10);
}

TEST_F(Weapons, ReloadsRefillOnlyTheirKind) {
    MainCharacter* c = Player({WeaponSpec{.type = Kind::rifle, .ammunition = 10},
                               WeaponSpec{.type = Kind::bazooka, .ammunition = 10}});
    // Both weapons go down to the same 2, so the counts afterwards show which of them a call
    // touched. A full refill returns a weapon to the 10 it was created with, while the missile
    // call adds a single one, 2 to 3.
    c->weaponList[0]->ActualBullets = 2;
    c->weaponList[1]->ActualBullets = 2;
    c->ReloadAKTypeWeapons();
    EXPECT_EQ(c->weaponList[0]->ActualBullets, 10);
    EXPECT_EQ(c->weaponList[1]->ActualBullets, 2);
    c->AddANewMisilToBazookaTypeWeapons();
    EXPECT_EQ(c->weaponList[1]->ActualBullets, 3);
    c->ReloadAllWeapons();
    EXPECT_EQ(c->weaponList[1]->ActualBullets, 10);
}

TEST_F(Weapons, ScrollingUpFromTheLastWeaponSelectsTheFirst) {
    MainCharacter* c = Player({WeaponSpec{.type = Kind::rifle}, WeaponSpec{.type = Kind::machinegun}});
    c->SetSelectedWeapon(1, 30);
    Input::SetScriptedAxis("Mouse ScrollWheel", 0.1f);
    engine.Step(1);
    // Cleared before the long wait, or the wheel would keep scrolling through the weapons on later
    // frames.
    Input::ClearScriptedAxis("Mouse ScrollWheel");
    EXPECT_EQ(c->GetSelectedWeapon(), 0);
    EXPECT_TRUE(c->haveToGoToGuardState);
    engine.Step(60);
    EXPECT_EQ(c->weaponState, State::rifle_guard);
}

TEST_F(Weapons, AimingNarrowsTheViewAtTwoHundredDegreesPerSecondAndReleasingWidensIt) {
    MainCamera();
    MainCharacter* c = Soldier("Player", Vector3(0, 1, 0), AI::noAI);
    c->gameObject()->SetActive(false);
    Camera* camera = Child(c->gameObject(), "FirstPersonCamera")->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    c->gameObject()->SetActive(true);
    engine.Step(1);
    c->aimEnabled = true;
    engine.Step(2);  // 0.04 s: 8 degrees
    // 200 degrees per second for 0.04 s is 8, taking 40 down to 32. The tolerance allows for
    // rounding in the per-frame steps.
    EXPECT_NEAR(camera->fieldOfView, 32.0f, 1e-3f);
    // Five more frames would allow another 20 degrees, down to 12, so an exact match with aimFOV
    // shows that the narrowing stops at its limit.
    engine.Step(5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, c->GetActualWeapon()->aimFOV);
    c->aimEnabled = false;
    engine.Step(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, c->defaultFov);
}

TEST_F(Weapons, ADeadCharactersTriggerIsIgnored) {
    MainCharacter* c = Player({WeaponSpec{.type = Kind::rifle, .ammunition = 10}});
    c->ReceiveAttack(500.0f, "test");
    // 0.4 s of trigger on a loaded rifle, so it is death and not an empty weapon that keeps the
    // count at 10.
    Hold(c, 20);
    EXPECT_EQ(c->GetActualWeaponActualBullets(), 10);
}

}  // namespace
