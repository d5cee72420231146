/*
 * Checks both weapon menus against a real store and engine, with two menu objects living in one
 * scene. A table drives each sale button through the same steps: too little gold, the exact price,
 * then the cap. Separate tests cover the displays, the split between bought and carried
 * ammunition, and the path from one menu to the next. Prices, steps and keys are repeated here as
 * literals, so a changed balance value has to be changed in the table too.
 */
#include "game/menus/MenuWeapons.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/FrontEndTestScenes.h"
#include "game/menus/MenuWeapons2.h"

namespace {

namespace Keys = StoreKeys;

// Both weapon menus in one scene, each with its own source for the purchase sound.
class WeaponMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        frontend_test::RegisterFrontEndScenes();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the
        // menu pointers still null.
        ASSERT_TRUE(SceneManager::LoadSceneNow("FrontEndStart"));
        cash = AudioClip::Create("cash", 4410, 1, 44100);
        GameObject* first = GameObject::Create("MenuWeapons");
        // The source sits on the same object as its menu, because the sale looks for it there.
        firstSource = first->AddComponent<AudioSource>();
        primary = first->AddComponent<MenuWeapons>();
        primary->cash = cash;
        GameObject* second = GameObject::Create("MenuWeapons2");
        secondSource = second->AddComponent<AudioSource>();
        secondary = second->AddComponent<MenuWeapons2>();
        secondary->cash = cash;
        // One frame lets the new components start before a test presses anything.
        engine.Step(1);
    }
    static int Get(std::string_view key) { return KeyValueStore::GetInt(key); }
    static void Set(std::string_view key, int v) { KeyValueStore::SetInt(key, v); }

    // Constructed before SetUp runs, so the scene calls there have an engine. The raw pointers
    // below refer to scene objects and are not deleted by the fixture.
    Engine engine;
    AudioClip* cash = nullptr;
    AudioSource* firstSource = nullptr;
    AudioSource* secondSource = nullptr;
    MenuWeapons* primary = nullptr;
    MenuWeapons2* secondary = nullptr;
};

// One sale: the button, its key and step, its cap and price.
struct SaleCase {
    const char* name;
    std::function<void(MenuWeapons&, MenuWeapons2&)> press;
    // Spelled out as text instead of taken from StoreKeys, so a renamed stored key makes the case
    // fail.
    const char* key;
    int step;  // 0: a purchase that sets the key to 1
    // Left at 0 and not read for purchases, which have no cap.
    int cap;
    int price;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// SaleCase.
void PrintTo(const SaleCase& c, std::ostream* os) {
    *os << c.name;
}

class Sale : public WeaponMenus, public ::testing::WithParamInterface<SaleCase> {
  protected:
    // Adds up both sources, so the shared test need not know which menu a case presses.
    int Plays() const { return firstSource->playingOneShots() + secondSource->playingOneShots(); }
};

TEST_P(Sale, GoesThroughOnlyWhenGoldCoversThePriceAndTheCapAllows) {
    const SaleCase& c = GetParam();
    // Not enough gold: nothing changes and nothing plays.
    Set(Keys::kGold, c.price - 1);
    // The gold is one short here, so the price alone can explain the refusal.
    Set(c.key, 0);
    c.press(*primary, *secondary);
    EXPECT_EQ(Get(c.key), 0);
    EXPECT_EQ(Get(Keys::kGold), c.price - 1);
    EXPECT_EQ(Plays(), 0);
    // Exactly the price: the sale goes through once.
    Set(Keys::kGold, c.price);
    c.press(*primary, *secondary);
    // A purchase has step 0 and must leave 1; an upgrade starting from 0 must leave its own step.
    EXPECT_EQ(Get(c.key), c.step ? c.step : 1);
    EXPECT_EQ(Get(Keys::kGold), 0);
    // Counted without stepping a frame in between, so the sound just started is still playing.
    EXPECT_EQ(Plays(), 1);
    if (c.step == 0) return;
    // At the cap one more step is sold; past it none.
    Set(Keys::kGold, 3 * c.price);
    // For PistolAmmo, 300 gold and a value of 999 give 1009 and 200 gold after the first press.
    // The second finds 1009 above 999 and leaves both numbers alone. The gold would have covered
    // it, so only the cap can be the cause.
    Set(c.key, c.cap);
    c.press(*primary, *secondary);
    EXPECT_EQ(Get(c.key), c.cap + c.step);
    c.press(*primary, *secondary);
    EXPECT_EQ(Get(c.key), c.cap + c.step);
    EXPECT_EQ(Get(Keys::kGold), 2 * c.price);
}

// The menu argument is the name of a lambda parameter, m1 or m2, and decides which component gets
// the press. The casts to void silence the warning about the unused one.
#define SALE(name, menu, op, key, step, cap, price) \
    SaleCase {                                      \
        name,                                       \
            [](MenuWeapons& m1, MenuWeapons2& m2) { \
                (void)m1;                           \
                (void)m2;                           \
                menu.op();                          \
            },                                      \
            key, step, cap, price                   \
    }

// GoogleTest needs case names that are unique and made of letters, digits and underscores. The
// soldier is listed twice because both menus sell it.
INSTANTIATE_TEST_SUITE_P(
    LevelModes, Sale,
    ::testing::Values(
        SALE("PistolAmmo", m1, M1911Ammo, "M1911Ammo", 10, 999, 100),
        SALE("PistolDamage", m1, M1911Damage, "M1911Damage", 5, 499, 200),
        SALE("ShotgunAmmo", m1, ShotgunAmmo, "ShotgunAmmoBonus", 10, 999, 200),
        SALE("ShotgunDamage", m1, ShotgunDamage, "ShotgunDamage", 5, 499, 300),
        SALE("SubmachineGunAmmo", m1, MP5Ammo, "MP5AmmoBonus", 10, 999, 400),
        SALE("SubmachineGunDamage", m1, MP5Damage, "MP5Damage", 5, 499, 500),
        SALE("RifleAmmo", m1, AK47Ammo, "AK47AmmoBonus", 10, 999, 600),
        SALE("RifleDamage", m1, AK47Damage, "AK47Damage", 5, 499, 700),
        SALE("M4Ammo", m1, M4Ammo, "M4AmmoBonus", 10, 999, 800),
        SALE("M4Damage", m1, M4Damage, "M4Damage", 5, 499, 900),
        SALE("SniperAmmo", m1, SniperAmmo, "SniperAmmoBonus", 5, 999, 800),
        SALE("SniperDamage", m1, SniperDamage, "SniperDamage", 2, 499, 900),
        SALE("KnifeDamage", m2, KnifeDamage, "KnifeDamage", 5, 99, 100),
        SALE("BowAmmo", m2, BowAmmo, "BowAmmo", 10, 999, 100),
        SALE("BowDamage", m2, BowDamage, "BowDamage", 5, 99, 300),
        SALE("KatanaDamage", m2, KatanaDamage, "KatanaDamage", 5, 99, 500),
        SALE("GrenadeAmmo", m2, GrenadeAmmo, "GrenadeAmmoBonus", 1, 999, 200),
        SALE("GrenadeDamage", m2, GrenadeDamage, "GrenadeDamage", 5, 99, 600),
        SALE("ShieldDamage", m2, ShieldDamage, "ShieldDamage", 5, 99, 900),
        SALE("BuyShotgun", m1, BuyShotgun, "Shotgun", 0, 0, 2000),
        SALE("BuyMP5", m1, BuyMP5, "MP5", 0, 0, 4000), SALE("BuyAK47", m1, BuyAK47, "AK47", 0, 0, 6000),
        SALE("BuyM4", m1, BuyM4, "M4", 0, 0, 8000), SALE("BuySniper", m1, BuySniper, "Sniper", 0, 0, 15000),
        SALE("BuySoldierFirst", m1, BuySoldier, "Soldier", 0, 0, 10000),
        SALE("BuyBow", m2, BuyBow, "Bow", 0, 0, 2000), SALE("BuyKatana", m2, BuyKatana, "Katana", 0, 0, 4000),
        SALE("BuyGrenade", m2, BuyGrenade, "Grenade", 0, 0, 8000),
        SALE("BuyShield", m2, BuyShield, "Shield", 0, 0, 12000),
        SALE("BuySoldierSecond", m2, BuySoldier, "Soldier", 0, 0, 10000)),
    [](const ::testing::TestParamInfo<SaleCase>& info) { return std::string(info.param.name); });
#undef SALE

// 995 is below 999, so a full step of 10 is sold and 50 gold remains. The second press is refused
// by the cap, and 50 would not cover the price of 100 either.
TEST_F(WeaponMenus, APistolUpgradeJustUnderTheCapStillGoesThrough) {
    Set(Keys::kM1911Ammo, 995);
    Set(Keys::kGold, 150);
    primary->M1911Ammo();
    EXPECT_EQ(Get(Keys::kM1911Ammo), 1005);
    EXPECT_EQ(Get(Keys::kGold), 50);
    primary->M1911Ammo();
    EXPECT_EQ(Get(Keys::kM1911Ammo), 1005);
}

// Two keys are involved: the 400 gold buys two steps of 10 into the bonus key, while the 55
// written between the sales sits in the other key and must survive.
TEST_F(WeaponMenus, TheCampaignsStoredRoundsNeitherFeedNorEatTheBoughtOnes) {
    Set(Keys::kGold, 400);
    primary->ShotgunAmmo();
    Set(Keys::kShotgunAmmo, 55);  // a campaign save of the rounds carried
    primary->ShotgunAmmo();
    EXPECT_EQ(Get(Keys::kShotgunAmmoBonus), 20);
    EXPECT_EQ(Get(Keys::kShotgunAmmo), 55);
}

TEST_F(WeaponMenus, TheDisplaysShowGoldBonusesSoldierAndOwnedWeapons) {
    auto text = [](const char* name) { return GameObject::Create(name)->AddComponent<TextMesh>(); };
    primary->GoldText = text("gold");
    primary->SniperDamageText = text("sniperdamage");
    secondary->GrenadeAmmoText = text("grenadeammo");
    primary->Sniperlock = GameObject::Create("lock");
    // Both locks share a name, which does no harm since the menus hold references and do not
    // search.
    secondary->Bowlock = GameObject::Create("lock");
    primary->SoldierOn = GameObject::Create("on");
    primary->SoldierOff = GameObject::Create("off");
    // Hidden by hand, because the menu only switches this object on and would never hide it.
    primary->SoldierOn->SetActive(false);
    // A negative balance checks that the text stops at 0.
    Set(Keys::kGold, -5);
    Set(Keys::kSniperDamage, 12);
    Set(Keys::kGrenadeAmmoBonus, 3);
    Set(Keys::kBow, 1);
    engine.Step(1);
    EXPECT_EQ(primary->GoldText->text, "Gold: 0");
    EXPECT_EQ(primary->SniperDamageText->text, "Damage +12");
    EXPECT_EQ(secondary->GrenadeAmmoText->text, "Ammo +3");
    // No ownership key was set for this weapon, so its lock must still be there, while the bow's
    // lock is gone.
    EXPECT_TRUE(primary->Sniperlock->activeSelf());
    EXPECT_FALSE(secondary->Bowlock->activeSelf());
    EXPECT_FALSE(primary->SoldierOn->activeSelf());
    Set(Keys::kGold, 12500);
    Set(Keys::kSoldier, 1);
    Set(Keys::kSniper, 1);
    // The same menus pick up the changed keys after one more frame, without being told.
    engine.Step(1);
    EXPECT_EQ(primary->GoldText->text, "Gold: 12500");
    EXPECT_TRUE(primary->SoldierOn->activeSelf());
    EXPECT_FALSE(primary->SoldierOff->activeSelf());
    EXPECT_FALSE(primary->Sniperlock->activeSelf());
}

TEST_F(WeaponMenus, ChoosingAFirearmGoesOnToTheSecondMenuAndASecondWeaponToTheLevel) {
    primary->AK47();
    // LoadScene only requests the change; the next frame carries it out.
    engine.Step(1);
    EXPECT_EQ(Get(Keys::kWeapon), 5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Weapons2");
    // The fixture's own menus belonged to the scene just left, so the second half needs a new one.
    auto* second = GameObject::Create("MenuWeapons2")->AddComponent<MenuWeapons2>();
    second->Shield();
    engine.Step(1);
    EXPECT_EQ(Get(Keys::kWeapon2), 13);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
}

}  // namespace
