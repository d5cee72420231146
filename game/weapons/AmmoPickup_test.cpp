/*
 * Checks how an ammunition pick-up is taken, on a rig of numbered weapons: the amount is cut at
 * the weapon's cap, a take at the cap is refused, a weapon the player lacks is handed over in one
 * of three cases, and a pooled box goes back to its pool. The tests build the weapons first,
 * create the pick-up, let a frame pass and then call PickUpItem directly.
 */
#include "game/weapons/AmmoPickup.h"

#include <gtest/gtest.h>

#include "game/npc/KelObjectPool.h"
#include "game/weapons/PickupRigTesting.h"

namespace {

class AmmoPickupTest : public PickupRig {
  protected:
    // The settings go in before the frame, and the frame lets Start run before a test calls
    // PickUpItem.
    AmmoPickup* Offer(int weaponNumber, int amount) {
        AmmoPickup* p = Pickup<AmmoPickup>("Ammo box");
        p->weaponNumber = weaponNumber;
        p->ammoToAdd = amount;
        Frames(1);
        return p;
    }
};

TEST_F(AmmoPickupTest, AddsUpToTheCap) {
    BuildNumbered({0, 1, 3});
    behaviours[3]->ammo = 90;
    behaviours[3]->maxAmmo = 100;
    // 90 + 25 would be 115, so the take has to stop at 100 and still use up the box.
    AmmoPickup* p = Offer(3, 25);
    p->PickUpItem();
    EXPECT_EQ(behaviours[3]->ammo, 100);
    EXPECT_EQ(Playing(p->pickupSound), 1);
    EXPECT_TRUE(Gone(p));
}

TEST_F(AmmoPickupTest, AtTheCapItStays) {
    BuildNumbered({0, 1, 3});
    behaviours[3]->ammo = behaviours[3]->maxAmmo = 100;
    AmmoPickup* p = Offer(3, 25);
    p->PickUpItem();
    EXPECT_EQ(Playing(p->fullSound), 1);
    EXPECT_FALSE(Gone(p));
}

struct GiveCase {
    const char* name;
    bool doReload, nonReloadWeapon, given;
};

// googletest finds this through the namespace of GiveCase and prints the case name instead of raw
// bytes.
void PrintTo(const GiveCase& c, std::ostream* os) {
    *os << c.name;
}

class AmmoForAWeaponNotOwned : public AmmoPickupTest, public ::testing::WithParamInterface<GiveCase> {};

TEST_P(AmmoForAWeaponNotOwned, GivesOnlyAWeaponWithoutMagazine) {
    BuildNumbered({0, 1});
    PastStartLock();
    WeaponBehavior& bow = *behaviours[6];
    bow.ammo = 0;
    bow.doReload = GetParam().doReload;
    bow.nonReloadWeapon = GetParam().nonReloadWeapon;
    // The ammunition is expected to reach 5 in all three cases; only the first, with both flags
    // false, also hands over weapon 6 and selects it.
    Offer(6, 5)->PickUpItem();
    Seconds(1.0f);
    EXPECT_EQ(bow.ammo, 5);
    EXPECT_EQ(bow.haveWeapon, GetParam().given);
    EXPECT_EQ(weapons->currentWeapon == 6, GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmmoForAWeaponNotOwned,
                         ::testing::Values(GiveCase{"NoMagazine", false, false, true},
                                           GiveCase{"Magazine", true, false, false},
                                           GiveCase{"NonReloadWeapon", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmmoPickupTest, APooledPickupGoesBackToItsPool) {
    BuildNumbered({0, 1, 3});
    behaviours[3]->ammo = 0;
    GameObject* boxTemplate = GameObject::Create("Ammo box template");
    boxTemplate->SetActive(false);
    // A pool of its own, which becomes the scene's pool; its Start fills it.
    GameObject* poolObj = GameObject::Create("Ammo pool");
    KelObjectPool& pool = *poolObj->AddComponent<KelObjectPool>();
    // Eight entries make index 7 valid; the spawn call and objectPoolIndex below have to use that
    // same index.
    pool.objRegistry.resize(8);
    pool.objRegistry[7].template_ = boxTemplate;
    pool.objRegistry[7].poolSize = 1;
    Frames(1);
    GameObject* pooled = pool.SpawnPooledObj(7, Vector3(10, 0.5f, 10), Quaternion::identity);
    ASSERT_NE(pooled, nullptr);
    AmmoPickup* p = pooled->AddComponent<AmmoPickup>();
    p->weaponNumber = 3;
    p->ammoToAdd = 5;
    p->objectPoolIndex = 7;
    Frames(1);
    p->PickUpItem();
    Frames(1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->transform()->parent(), poolObj->transform());
}

}  // namespace
