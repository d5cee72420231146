#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioClip;
class GameObject;
class TextMesh;

// Primary weapon menu.
class MenuWeapons : public ::Behaviour {
  public:
    Ref<::AudioClip> cash;
    Ref<::TextMesh> GoldText;
    Ref<::TextMesh> M1911AmmoText;
    Ref<::TextMesh> M1911DamageText;
    Ref<::TextMesh> ShotgunAmmoText;
    Ref<::TextMesh> ShotgunDamageText;
    Ref<::TextMesh> MP5AmmoText;
    Ref<::TextMesh> MP5DamageText;
    Ref<::TextMesh> AK47AmmoText;
    Ref<::TextMesh> AK47DamageText;
    Ref<::TextMesh> M4AmmoText;
    Ref<::TextMesh> M4DamageText;
    Ref<::TextMesh> SniperAmmoText;
    Ref<::TextMesh> SniperDamageText;
    Ref<::GameObject> Shotgunlock;
    Ref<::GameObject> MP5lock;
    Ref<::GameObject> AK47lock;
    Ref<::GameObject> M4lock;
    Ref<::GameObject> Sniperlock;
    Ref<::GameObject> SoldierOn;
    Ref<::GameObject> SoldierOff;

    // One upgrade of a stored bonus: `step` more while the key is at most `cap` and "Gold" covers the price.
    struct Upgrade {
        std::string_view key;
        int step;
        int cap;
        int price;
    };
    // One purchase: the ownership key becomes 1 for the price.
    struct Purchase {
        std::string_view key;
        int price;
    };
    // Both weapon menus sell through these; true when the sale went through (and `cash` played on `seller`).
    static bool Sell(const Upgrade& upgrade, ::Behaviour& seller, ::AudioClip* cash);
    static bool Sell(const Purchase& purchase, ::Behaviour& seller, ::AudioClip* cash);
    static std::string GoldLine();
    static void ShowBonus(::TextMesh* text, std::string_view label, std::string_view key);
    static void ShowSoldier(::GameObject* on, ::GameObject* off);
    static void HideLockOnceOwned(::GameObject* lock, std::string_view ownershipKey);

    void Update() override;

    void M1911();
    void Shotgun();
    void MP5();
    void AK47();
    void M4();
    void Sniper();
    void M1911Ammo();
    void M1911Damage();
    void ShotgunAmmo();
    void ShotgunDamage();
    void MP5Ammo();
    void MP5Damage();
    void AK47Ammo();
    void AK47Damage();
    void M4Ammo();
    void M4Damage();
    void SniperAmmo();
    void SniperDamage();
    void BuyShotgun();
    void BuyMP5();
    void BuyAK47();
    void BuyM4();
    void BuySniper();
    void BuySoldier();

  private:
    void Choose(int weaponCode);
};
