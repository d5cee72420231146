/*
 * Checks what taking a weapon pick-up does to the player's slots, ammunition and the pick-up
 * object itself. The list given to BuildNumbered names the slots already owned; Offer then places
 * a pick-up, and the test calls PickUpItem directly, bypassing the trigger and its tag checks.
 * Tests that depend on the weapon in hand first call PastStartLock and let time run after a
 * selection.
 */
#include "game/weapons/WeaponPickup.h"

#include <gtest/gtest.h>

#include "game/weapons/PickupRigTesting.h"

namespace {

class WeaponPickupTest : public PickupRig {
  protected:
    WeaponPickup* Offer(int weaponNumber, bool removeOnUse = true) {
        WeaponPickup* p = Pickup<WeaponPickup>("Rifle pickup");
        p->weaponNumber = weaponNumber;
        p->removeOnUse = removeOnUse;
        // The fields are set before this frame, so Start looks up the slot with the right number.
        Frames(1);
        return p;
    }
};

TEST_F(WeaponPickupTest, AnOwnedWeaponGetsOneMagazineUpToTheCap) {
    BuildNumbered({0, 1, 3});
    WeaponBehavior& rifle = *behaviours[3];
    // 80 + 30 would be 110, so the refill stops at the cap of 100.
    rifle.ammo = 80;
    rifle.maxAmmo = 100;
    rifle.bulletsPerClip = 30;
    WeaponPickup* p = Offer(3);
    p->PickUpItem();
    EXPECT_EQ(rifle.ammo, 100);
    EXPECT_EQ(Playing(p->pickupSound), 1);
    EXPECT_TRUE(Gone(p));
}

struct FullCase {
    const char* name;
    int ammo;
    float meleeSwingDelay;
    bool removeOnUse;
};

void PrintTo(const FullCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnedAndNothingToAdd : public WeaponPickupTest, public ::testing::WithParamInterface<FullCase> {};

// A refused refill must leave both the ammunition and the pick-up untouched.
TEST_P(OwnedAndNothingToAdd, OnlyTheFullSoundPlays) {
    BuildNumbered({0, 1, 3});
    WeaponBehavior& weapon = *behaviours[3];
    weapon.maxAmmo = 100;
    weapon.ammo = GetParam().ammo;
    weapon.meleeSwingDelay = GetParam().meleeSwingDelay;
    WeaponPickup* p = Offer(3, GetParam().removeOnUse);
    p->PickUpItem();
    EXPECT_EQ(weapon.ammo, GetParam().ammo);
    EXPECT_EQ(Playing(p->fullSound), 1);
    EXPECT_FALSE(Gone(p));
}

// Each case meets exactly one of the three refusal conditions in RefillOwned, so dropping any one
// of them fails its own case.
INSTANTIATE_TEST_SUITE_P(Cases, OwnedAndNothingToAdd,
                         ::testing::Values(FullCase{"AtTheCap", 100, 0.0f, true},
                                           FullCase{"MeleeWeapon", 10, 0.4f, true},
                                           FullCase{"PickupThatStays", 10, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponPickupTest, ANewWeaponIsGivenAndSelected) {
    BuildNumbered({0, 1});
    PastStartLock();
    WeaponPickup* p = Offer(4);
    p->PickUpItem();
    Seconds(1.0f);
    EXPECT_TRUE(behaviours[4]->haveWeapon);
    EXPECT_FALSE(behaviours[4]->dropWillDupe);
    EXPECT_EQ(weapons->currentWeapon, 4);
    // Searched by name, since the pointer may no longer refer to a live object after a second of
    // frames.
    EXPECT_EQ(GameObject::Find("Rifle pickup"), nullptr) << "taken, it is gone";
}

// Scenes may number weapons apart from their slots: the pick-up selects the slot its weapon is in.
TEST_F(WeaponPickupTest, SelectsTheSlotOfItsWeaponNotTheSlotOfItsNumber) {
    BuildNumbered({0, 1});
    // Number 40 now sits in slot 5; selecting by number would ask for slot 40.
    behaviours[5]->weaponNumber = 40;
    PastStartLock();
    Offer(40)->PickUpItem();
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 5);
}

TEST_F(WeaponPickupTest, AtTheLimitAPickupThatStaysTakesTheWeaponInHandAway) {
    BuildNumbered({0, 1, 2, 3});
    PastStartLock();
    // Lowering the limit to the current total makes the next counted weapon need room.
    weapons->maxWeapons = weapons->totalWeapons;
    const int inHand = weapons->currentWeapon;
    ASSERT_TRUE(behaviours[inHand]->droppable);
    // A pick-up that stays takes the branch that clears haveWeapon on the weapon in hand, without
    // throwing it out. The new weapon then gets dropWillDupe, the opposite of removeOnUse.
    Offer(6, false)->PickUpItem();
    Seconds(1.0f);
    EXPECT_FALSE(behaviours[inHand]->haveWeapon);
    EXPECT_TRUE(behaviours[6]->haveWeapon);
    EXPECT_TRUE(behaviours[6]->dropWillDupe);
}

TEST_F(WeaponPickupTest, AtTheLimitWithAnUndroppableWeaponTheNextDroppableOneGoes) {
    BuildNumbered({0, 1, 2, 5, 8});
    PastStartLock();
    weapons->SelectWeapon(5);
    Seconds(1.0f);
    ASSERT_EQ(weapons->currentWeapon, 5);
    behaviours[5]->droppable = false;
    // Slot 2 is droppable but lies before the current slot 5. The search runs upwards from 5,
    // passes 6 and 7, which are not owned, and stops at 8.
    behaviours[2]->droppable = true;
    weapons->maxWeapons = weapons->totalWeapons;
    WeaponPickup* p = Offer(7, false);
    p->PickUpItem();
    EXPECT_EQ(p->weaponToDrop, 8);
    EXPECT_FALSE(behaviours[8]->haveWeapon);
    EXPECT_TRUE(behaviours[5]->haveWeapon);
}

TEST_F(WeaponPickupTest, PastTheLastSlotTheSearchStartsAgainAtSlotZero) {
    BuildNumbered({0, 1, 3, 8});
    PastStartLock();
    weapons->SelectWeapon(8);
    Seconds(1.0f);
    // Nothing from slot 8 on can go, so the second loop runs from 0 and reaches 3.
    behaviours[8]->droppable = false;
    weapons->maxWeapons = weapons->totalWeapons;
    WeaponPickup* p = Offer(7, false);
    p->PickUpItem();
    // Slot 0 is the empty hands and slot 1 the backup weapon, which is never dropped.
    EXPECT_EQ(p->weaponToDrop, 3);
}

TEST_F(WeaponPickupTest, AWeaponOutsideTheLimitIsAddedWithoutRemovingAnother) {
    BuildNumbered({0, 1, 2});
    PastStartLock();
    weapons->maxWeapons = weapons->totalWeapons;
    // With this flag off MakeRoom is skipped, even though the total has reached the limit.
    behaviours[6]->addsToTotalWeaps = false;
    Offer(6)->PickUpItem();
    for (int slot : {1, 2, 6}) EXPECT_TRUE(behaviours[slot]->haveWeapon) << slot;
}

TEST_F(WeaponPickupTest, ADroppedWeaponRemovesItselfAfterItsStay) {
    BuildNumbered({0, 1});
    WeaponPickup* p = Offer(4);
    p->StartRoutine(p->DestroyWeapon(2.0f));
    // 1.8 seconds is short of the stay of 2, and the further 0.4 brings it to 2.2, which leaves
    // room for frame steps on both sides.
    Seconds(1.8f);
    EXPECT_FALSE(Gone(p));
    Seconds(0.4f);
    EXPECT_EQ(GameObject::Find("Rifle pickup"), nullptr);
}

}  // namespace
