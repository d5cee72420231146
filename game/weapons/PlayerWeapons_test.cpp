#include "game/weapons/PlayerWeapons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/weapons/WeaponRigTesting.h"

namespace {

class PlayerWeaponsTest : public WeaponRig {};

// At start every slot learns its number, the backup slot is taken in hand and neither drops nor counts.
TEST_F(PlayerWeaponsTest, StartTakesTheBackupSlotInHand) {
    BuildArmed({1, 3, 5});
    for (int i = 0; i < kSlots; ++i) EXPECT_EQ(behaviours[i]->weaponNumber, i);
    EXPECT_EQ(weapons->currentWeapon, 1);
    EXPECT_FALSE(behaviours[1]->droppable);
    EXPECT_FALSE(behaviours[1]->addsToTotalWeaps);
    EXPECT_EQ(weapons->totalWeapons, 2);
    EXPECT_EQ(activeSlots(), 1);
    EXPECT_EQ(hub->WeaponBehaviorComponent.get(), behaviours[1]);
    EXPECT_EQ(control->gun.get(), behaviours[1]->gameObject());
}

TEST_F(PlayerWeaponsTest, StartWithoutTheBackupSlotTakesEmptyHands) {
    BuildArmed({3});
    EXPECT_EQ(weapons->currentWeapon, 0);
    EXPECT_EQ(activeSlots(), 1);
}

// The first time the selection input is read the pistol comes out once.
TEST_F(PlayerWeaponsTest, FirstInputFrameSelectsThePistolOnce) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    EXPECT_EQ(weapons->currentWeapon, 3);
    EXPECT_TRUE(weapons->first);
    weapons->SelectWeapon(5);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 5);
}

// A switch lowers the old weapon for 0.2 s before the new one is in hand, and input stays locked for 0.87 s.
TEST_F(PlayerWeaponsTest, SwitchLowersFirstThenLocks) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    weapons->SelectWeapon(5);
    Seconds(0.15f);
    EXPECT_EQ(weapons->currentWeapon, 3) << "still lowering the old weapon";
    Seconds(0.1f);
    EXPECT_EQ(weapons->currentWeapon, 5);
    EXPECT_TRUE(weapons->switching);
    Seconds(0.55f);
    EXPECT_TRUE(weapons->switching);
    Seconds(0.1f);
    EXPECT_FALSE(weapons->switching);
    EXPECT_EQ(activeSlots(), 1);
}

// Within the first 2 s of the scene a switch neither waits nor moves the sights: the weapon is in hand at
// once.
TEST_F(PlayerWeaponsTest, EarlySwitchIsImmediate) {
    BuildArmed({1, 3, 5});
    ASSERT_LT(Time::timeSinceLevelLoad(), 2.0f);
    weapons->SelectWeapon(5);
    EXPECT_EQ(weapons->currentWeapon, 5);
}

// The return from an off-hand throw locks the input for only 0.37 s after the weapon is back in hand,
// where a normal switch stays locked 0.87 s from its start.
TEST_F(PlayerWeaponsTest, ReturnFromAnOffhandThrowLocksShorter) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    weapons->prevWepToGrenIndex = 5;
    weapons->grenadeThrownState = true;
    Seconds(0.2f + 0.1f);
    EXPECT_EQ(weapons->currentWeapon, 5);
    EXPECT_TRUE(weapons->switching);
    Seconds(0.35f);  // 0.65 s after the start, 0.45 s after the weapon came back
    EXPECT_FALSE(weapons->switching);
    EXPECT_FALSE(weapons->grenadeThrownState);
}

TEST_F(PlayerWeaponsTest, UnownedSlotIsRefusedButEmptyHandsIsNot) {
    BuildArmed({1, 3});
    PastStartLock();
    weapons->SelectWeapon(6);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 3);
    weapons->SelectWeapon(0);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 0);
    EXPECT_FALSE(behaviours[0]->haveWeapon);
}

// Holster selects the unowned empty hands; a number key selects its slot; the key of the slot in hand
// starts no switch.
TEST_F(PlayerWeaponsTest, NumberKeysAndHolster) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    Press(KeyCode::H, 2.0f / kFps);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 0);
    Press(KeyCode::Alpha5, 2.0f / kFps);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 5);
    EXPECT_FALSE(behaviours[0]->haveWeapon);
    const float lastSwitch = weapons->switchTime;
    Press(KeyCode::Alpha5, 2.0f / kFps);
    EXPECT_EQ(weapons->switchTime, lastSwitch);
}

// While paused no selection input is read and the root's second source pauses, then resumes with the game.
TEST_F(PlayerWeaponsTest, PauseHoldsInputAndTheSecondSource) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    AudioSource* second = weapons->aSources[1].get();
    second->clip = Clip("loop");
    second->loop = true;
    second->Play();
    Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FALSE(second->isPlaying());
    Press(KeyCode::Alpha5, 2.0f / kFps);
    EXPECT_EQ(weapons->currentWeapon, 3);
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_TRUE(second->isPlaying());
}

struct CycleCase {
    const char* name;
    std::vector<int> owned;
    int from;
    float wheel;
    int expected;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class CycleTable : public WeaponRig, public ::testing::WithParamInterface<CycleCase> {};

// The wheel forward lands on the firearms 3..8, beyond them on the pistol; past the last slot it wraps;
// the wheel backward reaches every owned slot.
TEST_P(CycleTable, WheelSelects) {
    const CycleCase& c = GetParam();
    std::initializer_list<int> none{};
    BuildArmed(none);
    for (int s : c.owned) behaviours[s]->haveWeapon = true;
    PastStartLock();
    weapons->SelectWeapon(c.from);
    Seconds(1.0f);
    ASSERT_EQ(weapons->currentWeapon, c.from);
    Scroll(c.wheel);
    EXPECT_EQ(weapons->currentWeapon, c.expected);
    EXPECT_EQ(activeSlots(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, CycleTable,
    ::testing::Values(CycleCase{"NextFromBackupToPistol", {1, 3, 9}, 1, 1.0f, 3},
                      CycleCase{"NextFromSniperPastNineGivesPistol", {1, 3, 8, 9}, 8, 1.0f, 3},
                      CycleCase{"NextFromPistolToShotgun", {1, 3, 4}, 3, 1.0f, 4},
                      CycleCase{"NextFromLastWrapsLow", {1, 3, 11}, 11, 1.0f, 1},
                      CycleCase{"NextWithoutPistolSelectsTheFoundSlot", {1, 5, 9}, 5, 1.0f, 9},
                      CycleCase{"PreviousFromPistolToBackup", {1, 3, 5}, 3, -1.0f, 1},
                      CycleCase{"PreviousFromEmptyHandsStartsAtLast", {1, 3, 10}, 0, -1.0f, 10},
                      CycleCase{"PreviousFromBackupWrapsToLastOwned", {1, 3, 10}, 1, -1.0f, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Dropping the weapon in hand with others left: the next frame cycles up and never lands on the backup.
TEST_F(PlayerWeaponsTest, DropWithOthersLeftCyclesOnNotToBackup) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    weapons->SelectWeapon(5);
    Seconds(1.0f);
    weapons->DropWeapon(5);
    EXPECT_FALSE(behaviours[5]->haveWeapon);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 3);
    EXPECT_EQ(weapons->totalWeapons, 1);
}

// Without the pistol the replacement after a drop is the next owned slot itself, so the dropped weapon
// does not stay in hand.
TEST_F(PlayerWeaponsTest, DropWithoutPistolStillReplacesTheWeaponInHand) {
    BuildArmed({1, 5, 9});
    PastStartLock();
    weapons->SelectWeapon(5);
    Seconds(1.0f);
    ASSERT_EQ(weapons->currentWeapon, 5);
    weapons->DropWeapon(5);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 9);
    EXPECT_FALSE(behaviours[5]->gameObject()->activeSelf());
}

TEST_F(PlayerWeaponsTest, DropOfTheLastCountingWeaponFallsBackToBackup) {
    BuildArmed({1, 3});
    PastStartLock();
    ASSERT_EQ(weapons->currentWeapon, 3);
    weapons->DropWeapon(3);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 1);
    EXPECT_TRUE(behaviours[3]->gameObject()->activeSelf() == false);
}

TEST_F(PlayerWeaponsTest, DropOfTheLastWeaponWhenNearlyDeadGivesEmptyHands) {
    BuildArmed({1, 3});
    PastStartLock();
    hub->hitPoints = 1.0f;
    weapons->DropWeapon(3);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 0);
}

TEST_F(PlayerWeaponsTest, GiveAllFillsEverySlotToItsCap) {
    BuildArmed({1});
    behaviours[4]->maxAmmo = 40;
    weapons->GiveAllWeaponsAndAmmo();
    for (const WeaponBehavior* w : behaviours) {
        EXPECT_TRUE(w->haveWeapon);
        EXPECT_EQ(w->ammo, w->maxAmmo);
    }
}

// A firearm button shows its display mesh and hides the others at once, even when the slot is refused.
TEST_F(PlayerWeaponsTest, FirearmButtonShowsOnlyItsMesh) {
    BuildArmed({1, 3});
    std::vector<GameObject*> meshes;
    for (Ref<GameObject>* field : {&weapons->m1911mesh, &weapons->shotgunmesh, &weapons->mp5mesh,
                                   &weapons->ak47mesh, &weapons->m4mesh, &weapons->snipermesh}) {
        *field = GameObject::Create("Mesh");
        meshes.push_back(field->get());
    }
    weapons->weapon7();  // the AK47 slot, not owned
    EXPECT_TRUE(weapons->ak47mesh->activeSelf());
    int shown = 0;
    for (GameObject* m : meshes) shown += m->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    Seconds(1.0f);
    EXPECT_NE(weapons->currentWeapon, 6);
}

}  // namespace

namespace {

class SwitchCancelTest : public WeaponRig {};

// Cancelling every routine of the weapon root while the old weapon is lowered (the player's action reset)
// still puts the chosen weapon in hand on the next frame; nothing is left lowered with no weapon out.
TEST_F(SwitchCancelTest, CancelledSwitchStillEndsWithTheNewWeaponInHand) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    weapons->SelectWeapon(5);
    Frames(3);
    ASSERT_EQ(weapons->currentWeapon, 3) << "still lowering";
    weapons->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(weapons->currentWeapon, 5);
    EXPECT_TRUE(behaviours[5]->gameObject()->activeSelf());
    EXPECT_EQ(activeSlots(), 1);
    EXPECT_EQ(hub->WeaponBehaviorComponent.get(), behaviours[5]);
    EXPECT_EQ(weapons->CurrentWeaponBehaviorComponent.get(), behaviours[5]);
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 5) << "finished once, not again";
    EXPECT_EQ(activeSlots(), 1);
}

// A switch that runs to its end leaves nothing to finish later.
TEST_F(SwitchCancelTest, CompletedSwitchIsNotRepeated) {
    BuildArmed({1, 3, 5});
    PastStartLock();
    weapons->SelectWeapon(5);
    Seconds(1.0f);
    ASSERT_EQ(weapons->currentWeapon, 5);
    weapons->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(weapons->currentWeapon, 5);
    EXPECT_EQ(activeSlots(), 1);
}

// Grenades are slots too: the first type of the grenade order names the grenade slot, which the grenade
// button takes in hand as an off-hand choice even though cycling never reaches it.
TEST_F(SwitchCancelTest, GrenadeButtonTakesTheGrenadeSlot) {
    constexpr int kGrenade = 10;
    BuildArmed({1, 3, kGrenade}, 12, [&] {
        behaviours[kGrenade]->cycleSelect = false;
        weapons->grenadeOrder.push_back(behaviours[kGrenade]->gameObject());
    });
    PastStartLock();
    EXPECT_EQ(weapons->grenadeWeapon, kGrenade);
    EXPECT_EQ(weapons->GrenadeWeaponBehaviorComponent.get(), behaviours[kGrenade]);
    Scroll(-1.0f);
    ASSERT_EQ(weapons->currentWeapon, 1);
    Scroll(-1.0f);
    EXPECT_EQ(weapons->currentWeapon, 3) << "backward cycling wraps past the grenade";
    weapons->weapon12();
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, kGrenade);
    EXPECT_EQ(activeSlots(), 1);
}

}  // namespace

// ---- Grenades: the type switch, the off-hand throw and the direct throw ----

namespace {

constexpr int kFragSlot = 10;
constexpr int kSmokeSlot = 11;

class GrenadeTest : public WeaponRig {
  protected:
    // Slots 1 and 3 owned, the pistol in hand; two grenade types in slots 10 and 11.
    void Arm(int fragAmmo, int smokeAmmo) {
        BuildArmed({1, 3}, kSlots, [&] {
            GameObject* grenade = GameObject::CreatePrimitive(PrimitiveType::Sphere);
            grenade->SetName("Thrown Grenade");
            grenade->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
            grenade->AddComponent<Rigidbody>()->useGravity = false;
            AddPool(16, grenade, 2);
            button = GameObject::Create("Grenade Button");
            weapons->grenadetouch = button;
            for (int slot : {kFragSlot, kSmokeSlot}) weapons->grenadeOrder.emplace_back(behaviours[slot]->gameObject());
            behaviours[kFragSlot]->ammo = fragAmmo;
            behaviours[kSmokeSlot]->ammo = smokeAmmo;
            behaviours[kFragSlot]->haveWeapon = behaviours[kSmokeSlot]->haveWeapon = true;
        });
        PastStartLock();
        weapons->SelectWeapon(3);
        Seconds(1.0f);
        ASSERT_EQ(weapons->currentWeapon, 3);
    }
    GameObject* button = nullptr;
};

TEST_F(GrenadeTest, TwoPullsWithinTwoSecondsStartOneOffhandThrow) {
    Arm(3, 0);
    Hold(KeyCode::G, true);
    Frames(2);
    EXPECT_TRUE(weapons->offhandThrowActive);
    EXPECT_EQ(weapons->prevWepToGrenIndex, 3);
    EXPECT_FALSE(button->activeSelf()) << "the grenade button hides during the throw";
    Hold(KeyCode::G, false);
    weapons->pullGrenadeState = false;  // let go before the grenade left: the pull is over
    Frames(2);
    Hold(KeyCode::G, true);
    Frames(2);
    EXPECT_FALSE(weapons->pullGrenadeState) << "the button's cooldown refuses a second throw";
    Hold(KeyCode::G, false);
    Seconds(2.0f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(weapons->grenadecheck);
}

TEST_F(GrenadeTest, AThrownGrenadeBringsThePreviousWeaponBack) {
    Arm(3, 0);
    Hold(KeyCode::G, true);
    Frames(2);
    Hold(KeyCode::G, false);
    Seconds(1.0f);                       // the grenade is up
    weapons->grenadeThrownState = true;  // the grenade's own behaviour reports the release
    Frames(1);
    EXPECT_FALSE(weapons->offhandThrowActive);
    EXPECT_FALSE(weapons->pullGrenadeState);
    Seconds(1.5f);
    EXPECT_EQ(weapons->currentWeapon, 3);
}

TEST_F(GrenadeTest, NoThrowWithoutGrenades) {
    Arm(0, 0);
    Hold(KeyCode::G, true);
    Frames(2);
    EXPECT_FALSE(weapons->offhandThrowActive);
    Hold(KeyCode::G, false);
}

TEST_F(GrenadeTest, SwitchingToAnEmptyTypeKeepsTheCurrentOne) {
    Arm(3, 0);
    weapons->currentGrenade = 0;
    Press(KeyCode::Backslash);
    EXPECT_EQ(weapons->currentGrenade, 0);
    Seconds(2.5f);
    behaviours[kSmokeSlot]->ammo = 2;
    Press(KeyCode::Backslash);
    EXPECT_EQ(weapons->currentGrenade, 1);
    EXPECT_TRUE(weapons->displayingGrenade);
    EXPECT_EQ(weapons->grenadeWeapon, behaviours[kSmokeSlot]->weaponNumber);
}

TEST_F(GrenadeTest, ADirectThrowInThirdPersonLeavesAboveAndAheadOnceEveryThreeSeconds) {
    Arm(3, 0);
    control->thirdPersonActive = true;
    const Vector3 expected = player->transform()->position() + player->transform()->forward() * 2.0f +
                             player->transform()->up() * 0.8f;
    input->throwgrenadebool = true;
    weapons->Update();
    ASSERT_NE(weapons->projectile.get(), nullptr);
    EXPECT_LT(Vector3::Distance(weapons->projectile->transform()->position(), expected), 0.05f);
    GameObject* first = weapons->projectile.get();
    weapons->Update();
    EXPECT_EQ(weapons->projectile.get(), first) << "the direct throw cools down for 3 s";
    input->throwgrenadebool = false;
    Seconds(3.1f);
    input->throwgrenadebool = true;
    weapons->Update();
    EXPECT_NE(weapons->projectile.get(), first);
    input->throwgrenadebool = false;
}

}  // namespace
