/*
 * Runs the second weapon screen, where the player picks the other weapon and buys its upgrades. It
 * keeps its own price entries but sells and displays through the static helpers of MenuWeapons, so
 * the payment, cap and ownership rules are the same in both menus. Button methods pass an entry to
 * Sell, and Update copies the stored result into texts and locks. Choosing a weapon ends the
 * selection by storing its code and loading the "Loading" scene.
 */
#include "game/menus/MenuWeapons2.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/MenuWeapons.h"

REGISTER_COMPONENT(MenuWeapons2, Behaviour) {
    FIELDS(cash, GoldText, KnifeDamageText, BowAmmoText, BowDamageText, KatanaDamageText, GrenadeAmmoText,
           GrenadeDamageText, ShieldDamageText, Bowlock, Katanalock, Grenadelock, Shieldlock, SoldierOn,
           SoldierOff);
    METHODS(Knife, Bow, Katana, Grenade, Shield, KnifeDamage, BowAmmo, BowDamage, KatanaDamage, GrenadeAmmo,
            GrenadeDamage, ShieldDamage, BuyBow, BuyKatana, BuyGrenade, BuyShield, BuySoldier);
}

namespace {

namespace Keys = StoreKeys;
using Upgrade = MenuWeapons::Upgrade;
using Purchase = MenuWeapons::Purchase;
constexpr std::string_view kLoadingScene = "Loading";
constexpr std::string_view kAmmoLabel = "Ammo +";
constexpr std::string_view kDamageLabel = "Damage +";
constexpr int kAmmoCap = 999;
// Lower than the firearm cap, but tested in the same way, before the step is added: from 0 in
// steps of 5 the last sale starts at 95 and ends at 100.
constexpr int kItemDamageCap = 99;

constexpr Upgrade kKnifeDamage{Keys::kKnifeDamage, 5, kItemDamageCap, 100};
constexpr Upgrade kBowAmmo{Keys::kBowAmmo, 10, kAmmoCap, 100};
constexpr Upgrade kBowDamage{Keys::kBowDamage, 5, kItemDamageCap, 300};
constexpr Upgrade kKatanaDamage{Keys::kKatanaDamage, 5, kItemDamageCap, 500};
// Sold one at a time, so from 0 the last sale starts at 999 and ends at 1000.
constexpr Upgrade kGrenadeAmmo{Keys::kGrenadeAmmoBonus, 1, kAmmoCap, 200};
constexpr Upgrade kGrenadeDamage{Keys::kGrenadeDamage, 5, kItemDamageCap, 600};
constexpr Upgrade kShieldDamage{Keys::kShieldDamage, 5, kItemDamageCap, 900};

constexpr Purchase kBuyBow{Keys::kBow, 2000};
constexpr Purchase kBuyKatana{Keys::kKatana, 4000};
constexpr Purchase kBuyGrenade{Keys::kGrenade, 8000};
constexpr Purchase kBuyShield{Keys::kShield, 12000};
// Same key and price as the soldier entry in the first menu. The key is shared, so a soldier
// bought on either screen shows as owned on both.
constexpr Purchase kBuySoldier{Keys::kSoldier, 10000};

}  // namespace

// The key shown comes from the same entry that the sale writes, so a text cannot drift away from
// its button. Unset texts and objects are skipped by the helpers.
void MenuWeapons2::Update() {
    if (GoldText) GoldText->text = MenuWeapons::GoldLine();
    MenuWeapons::ShowBonus(KnifeDamageText.get(), kDamageLabel, kKnifeDamage.key);
    MenuWeapons::ShowBonus(BowAmmoText.get(), kAmmoLabel, kBowAmmo.key);
    MenuWeapons::ShowBonus(BowDamageText.get(), kDamageLabel, kBowDamage.key);
    MenuWeapons::ShowBonus(KatanaDamageText.get(), kDamageLabel, kKatanaDamage.key);
    MenuWeapons::ShowBonus(GrenadeAmmoText.get(), kAmmoLabel, kGrenadeAmmo.key);
    MenuWeapons::ShowBonus(GrenadeDamageText.get(), kDamageLabel, kGrenadeDamage.key);
    MenuWeapons::ShowBonus(ShieldDamageText.get(), kDamageLabel, kShieldDamage.key);
    MenuWeapons::ShowSoldier(SoldierOn.get(), SoldierOff.get());
    MenuWeapons::HideLockOnceOwned(Bowlock.get(), kBuyBow.key);
    MenuWeapons::HideLockOnceOwned(Katanalock.get(), kBuyKatana.key);
    MenuWeapons::HideLockOnceOwned(Grenadelock.get(), kBuyGrenade.key);
    MenuWeapons::HideLockOnceOwned(Shieldlock.get(), kBuyShield.key);
}

void MenuWeapons2::Choose(int weaponCode) {
    // Uses a different key from the first menu, so this choice does not overwrite the firearm
    // picked there.
    KeyValueStore::SetInt(Keys::kWeapon2, weaponCode);
    SceneManager::LoadScene(kLoadingScene);
}

// The codes skip 2 to 7, which the first menu stores for firearms. They are not consecutive, so a
// new weapon needs a number that neither menu uses.
void MenuWeapons2::Knife() {
    Choose(1);
}
void MenuWeapons2::Bow() {
    Choose(8);
}
void MenuWeapons2::Katana() {
    Choose(9);
}
void MenuWeapons2::Grenade() {
    Choose(10);
}
void MenuWeapons2::Shield() {
    Choose(13);
}
// Passing *this makes the sound play through the AudioSource on this menu's object, not on the
// first menu's.
void MenuWeapons2::KnifeDamage() {
    MenuWeapons::Sell(kKnifeDamage, *this, cash.get());
}
void MenuWeapons2::BowAmmo() {
    MenuWeapons::Sell(kBowAmmo, *this, cash.get());
}
void MenuWeapons2::BowDamage() {
    MenuWeapons::Sell(kBowDamage, *this, cash.get());
}
void MenuWeapons2::KatanaDamage() {
    MenuWeapons::Sell(kKatanaDamage, *this, cash.get());
}
void MenuWeapons2::GrenadeAmmo() {
    MenuWeapons::Sell(kGrenadeAmmo, *this, cash.get());
}
void MenuWeapons2::GrenadeDamage() {
    MenuWeapons::Sell(kGrenadeDamage, *this, cash.get());
}
void MenuWeapons2::ShieldDamage() {
    MenuWeapons::Sell(kShieldDamage, *this, cash.get());
}
void MenuWeapons2::BuyBow() {
    MenuWeapons::Sell(kBuyBow, *this, cash.get());
}
void MenuWeapons2::BuyKatana() {
    MenuWeapons::Sell(kBuyKatana, *this, cash.get());
}
void MenuWeapons2::BuyGrenade() {
    MenuWeapons::Sell(kBuyGrenade, *this, cash.get());
}
void MenuWeapons2::BuyShield() {
    MenuWeapons::Sell(kBuyShield, *this, cash.get());
}
void MenuWeapons2::BuySoldier() {
    MenuWeapons::Sell(kBuySoldier, *this, cash.get());
}
