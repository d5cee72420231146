/*
 * Runs the screen where a player picks a firearm and spends gold on upgrades, and holds the
 * selling and display helpers that the second weapon menu calls too. Gold, bonuses, ownership and
 * the chosen weapon live in KeyValueStore rather than in the component, so both menus work on one
 * balance. A sale button hands a constant price entry to Sell, which takes the gold, writes the
 * key and plays the sound. Update reads the keys back into texts and lock objects, so the selling
 * code touches no display. Choosing a weapon stores its code and asks for the next menu scene.
 */
#include "game/menus/MenuWeapons.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(MenuWeapons, Behaviour) {
    FIELDS(cash, GoldText, M1911AmmoText, M1911DamageText, ShotgunAmmoText, ShotgunDamageText, MP5AmmoText,
           MP5DamageText, AK47AmmoText, AK47DamageText, M4AmmoText, M4DamageText, SniperAmmoText,
           SniperDamageText, Shotgunlock, MP5lock, AK47lock, M4lock, Sniperlock, SoldierOn, SoldierOff);
    METHODS(M1911, Shotgun, MP5, AK47, M4, Sniper, M1911Ammo, M1911Damage, ShotgunAmmo, ShotgunDamage,
            MP5Ammo, MP5Damage, AK47Ammo, AK47Damage, M4Ammo, M4Damage, SniperAmmo, SniperDamage, BuyShotgun,
            BuyMP5, BuyAK47, BuyM4, BuySniper, BuySoldier);
}

namespace {

namespace Keys = StoreKeys;
constexpr std::string_view kSecondMenuScene = "Weapons2";
constexpr std::string_view kAmmoLabel = "Ammo +";
constexpr std::string_view kDamageLabel = "Damage +";
// Sell compares the cap with the value before the step is added, so the stored number can end
// above it: 999 is still sold and becomes 1009.
constexpr int kAmmoCap = 999;
// Counting from 0, the steps of 5 and 2 used with this cap both end at 500: their last sales start
// at 495 and 498.
constexpr int kFirearmDamageCap = 499;

// The order is key, step, cap, price. The last three are plain ints, so swapped numbers would
// still compile.
constexpr MenuWeapons::Upgrade kM1911Ammo{Keys::kM1911Ammo, 10, kAmmoCap, 100};
constexpr MenuWeapons::Upgrade kM1911Damage{Keys::kM1911Damage, 5, kFirearmDamageCap, 200};
constexpr MenuWeapons::Upgrade kShotgunAmmo{Keys::kShotgunAmmoBonus, 10, kAmmoCap, 200};
constexpr MenuWeapons::Upgrade kShotgunDamage{Keys::kShotgunDamage, 5, kFirearmDamageCap, 300};
constexpr MenuWeapons::Upgrade kMP5Ammo{Keys::kMP5AmmoBonus, 10, kAmmoCap, 400};
constexpr MenuWeapons::Upgrade kMP5Damage{Keys::kMP5Damage, 5, kFirearmDamageCap, 500};
constexpr MenuWeapons::Upgrade kAK47Ammo{Keys::kAK47AmmoBonus, 10, kAmmoCap, 600};
constexpr MenuWeapons::Upgrade kAK47Damage{Keys::kAK47Damage, 5, kFirearmDamageCap, 700};
constexpr MenuWeapons::Upgrade kM4Ammo{Keys::kM4AmmoBonus, 10, kAmmoCap, 800};
constexpr MenuWeapons::Upgrade kM4Damage{Keys::kM4Damage, 5, kFirearmDamageCap, 900};
constexpr MenuWeapons::Upgrade kSniperAmmo{Keys::kSniperAmmoBonus, 5, kAmmoCap, 800};
constexpr MenuWeapons::Upgrade kSniperDamage{Keys::kSniperDamage, 2, kFirearmDamageCap, 900};

constexpr MenuWeapons::Purchase kBuyShotgun{Keys::kShotgun, 2000};
constexpr MenuWeapons::Purchase kBuyMP5{Keys::kMP5, 4000};
constexpr MenuWeapons::Purchase kBuyAK47{Keys::kAK47, 6000};
constexpr MenuWeapons::Purchase kBuyM4{Keys::kM4, 8000};
constexpr MenuWeapons::Purchase kBuySniper{Keys::kSniper, 15000};
// The second weapon menu has an entry of its own for this key and price; a change has to be made
// in both.
constexpr MenuWeapons::Purchase kBuySoldier{Keys::kSoldier, 10000};

// Takes the price from "Gold" when it covers it.
bool Pay(int price) {
    const int gold = KeyValueStore::GetInt(Keys::kGold);
    // A balance equal to the price is enough: 200 gold pays for a 200 upgrade and leaves 0, while
    // 199 returns before anything is written.
    if (gold < price) return false;
    KeyValueStore::SetInt(Keys::kGold, gold - price);
    return true;
}

// The sound is optional. Without a clip, or without an AudioSource on the seller's own object, the
// sale stands and is merely silent.
void PlayCash(::Behaviour& seller, ::AudioClip* cash) {
    if (!cash) return;
    if (auto* source = seller.gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(cash, 1.0f);
}

}  // namespace

bool MenuWeapons::Sell(const Upgrade& upgrade, ::Behaviour& seller, ::AudioClip* cash) {
    const int value = KeyValueStore::GetInt(upgrade.key);
    // The cap is tested before Pay, because Pay takes the gold as soon as it succeeds; the other
    // order would charge for a refused upgrade.
    if (value > upgrade.cap || !Pay(upgrade.price)) return false;
    KeyValueStore::SetInt(upgrade.key, value + upgrade.step);
    PlayCash(seller, cash);
    return true;
}

bool MenuWeapons::Sell(const Purchase& purchase, ::Behaviour& seller, ::AudioClip* cash) {
    if (!Pay(purchase.price)) return false;
    // Exactly 1 marks ownership; ShowSoldier and HideLockOnceOwned compare with that value.
    KeyValueStore::SetInt(purchase.key, 1);
    PlayCash(seller, cash);
    return true;
}

std::string MenuWeapons::GoldLine() {
    const int gold = KeyValueStore::GetInt(Keys::kGold);
    // Only the text is clamped: a stored -5 reads "Gold: 0" and stays -5 in the store.
    return "Gold: " + std::to_string(gold < 1 ? 0 : gold);
}

void MenuWeapons::ShowBonus(::TextMesh* text, std::string_view label, std::string_view key) {
    if (text) text->text = std::string(label) + std::to_string(KeyValueStore::GetInt(key));
}

// Works in one direction: any value other than 1 leaves both objects as they were, so the scene
// has to supply the state before the purchase.
void MenuWeapons::ShowSoldier(::GameObject* on, ::GameObject* off) {
    if (KeyValueStore::GetInt(Keys::kSoldier) != 1) return;
    if (on) on->SetActive(true);
    if (off) off->SetActive(false);
}

void MenuWeapons::HideLockOnceOwned(::GameObject* lock, std::string_view ownershipKey) {
    if (lock && KeyValueStore::GetInt(ownershipKey) == 1) lock->SetActive(false);
}

// Everything is read again on each call, so a sale or a key changed elsewhere shows up at the next
// Update without any notification.
void MenuWeapons::Update() {
    if (GoldText) GoldText->text = GoldLine();
    ShowBonus(M1911AmmoText.get(), kAmmoLabel, kM1911Ammo.key);
    ShowBonus(M1911DamageText.get(), kDamageLabel, kM1911Damage.key);
    ShowBonus(ShotgunAmmoText.get(), kAmmoLabel, kShotgunAmmo.key);
    ShowBonus(ShotgunDamageText.get(), kDamageLabel, kShotgunDamage.key);
    ShowBonus(MP5AmmoText.get(), kAmmoLabel, kMP5Ammo.key);
    ShowBonus(MP5DamageText.get(), kDamageLabel, kMP5Damage.key);
    ShowBonus(AK47AmmoText.get(), kAmmoLabel, kAK47Ammo.key);
    ShowBonus(AK47DamageText.get(), kDamageLabel, kAK47Damage.key);
    ShowBonus(M4AmmoText.get(), kAmmoLabel, kM4Ammo.key);
    ShowBonus(M4DamageText.get(), kDamageLabel, kM4Damage.key);
    ShowBonus(SniperAmmoText.get(), kAmmoLabel, kSniperAmmo.key);
    ShowBonus(SniperDamageText.get(), kDamageLabel, kSniperDamage.key);
    ShowSoldier(SoldierOn.get(), SoldierOff.get());
    HideLockOnceOwned(Shotgunlock.get(), kBuyShotgun.key);
    HideLockOnceOwned(MP5lock.get(), kBuyMP5.key);
    HideLockOnceOwned(AK47lock.get(), kBuyAK47.key);
    HideLockOnceOwned(M4lock.get(), kBuyM4.key);
    HideLockOnceOwned(Sniperlock.get(), kBuySniper.key);
}

void MenuWeapons::Choose(int weaponCode) {
    // Stored before the scene is requested, so the choice is in place when the next scene's
    // objects start.
    KeyValueStore::SetInt(Keys::kWeapon, weaponCode);
    SceneManager::LoadScene(kSecondMenuScene);
}

// Firearm codes run from 2 to 7; the second menu uses 1, 8, 9, 10 and 13, so no code has two
// meanings. They are stored, so renumbering would change what an existing save selects.
void MenuWeapons::M1911() {
    Choose(2);
}
void MenuWeapons::Shotgun() {
    Choose(3);
}
void MenuWeapons::MP5() {
    Choose(4);
}
void MenuWeapons::AK47() {
    Choose(5);
}
void MenuWeapons::M4() {
    Choose(6);
}
void MenuWeapons::Sniper() {
    Choose(7);
}
// The sale buttons drop Sell's result: a refused press changes no key and plays nothing.
void MenuWeapons::M1911Ammo() {
    Sell(kM1911Ammo, *this, cash.get());
}
void MenuWeapons::M1911Damage() {
    Sell(kM1911Damage, *this, cash.get());
}
void MenuWeapons::ShotgunAmmo() {
    Sell(kShotgunAmmo, *this, cash.get());
}
void MenuWeapons::ShotgunDamage() {
    Sell(kShotgunDamage, *this, cash.get());
}
void MenuWeapons::MP5Ammo() {
    Sell(kMP5Ammo, *this, cash.get());
}
void MenuWeapons::MP5Damage() {
    Sell(kMP5Damage, *this, cash.get());
}
void MenuWeapons::AK47Ammo() {
    Sell(kAK47Ammo, *this, cash.get());
}
void MenuWeapons::AK47Damage() {
    Sell(kAK47Damage, *this, cash.get());
}
void MenuWeapons::M4Ammo() {
    Sell(kM4Ammo, *this, cash.get());
}
void MenuWeapons::M4Damage() {
    Sell(kM4Damage, *this, cash.get());
}
void MenuWeapons::SniperAmmo() {
    Sell(kSniperAmmo, *this, cash.get());
}
void MenuWeapons::SniperDamage() {
    Sell(kSniperDamage, *this, cash.get());
}
void MenuWeapons::BuyShotgun() {
    Sell(kBuyShotgun, *this, cash.get());
}
void MenuWeapons::BuyMP5() {
    Sell(kBuyMP5, *this, cash.get());
}
void MenuWeapons::BuyAK47() {
    Sell(kBuyAK47, *this, cash.get());
}
void MenuWeapons::BuyM4() {
    Sell(kBuyM4, *this, cash.get());
}
void MenuWeapons::BuySniper() {
    Sell(kBuySniper, *this, cash.get());
}
void MenuWeapons::BuySoldier() {
    Sell(kBuySoldier, *this, cash.get());
}
