/*
 * Declares the second weapon menu, a component whose public references are filled from outside and
 * whose button methods take no arguments.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioClip;
class GameObject;
class TextMesh;

// Secondary weapon menu.
class MenuWeapons2 : public ::Behaviour {
  public:
    // Handed to each sale; when it is unset the sale still goes through without a sound.
    Ref<::AudioClip> cash;
    Ref<::TextMesh> GoldText;
    Ref<::TextMesh> KnifeDamageText;
    Ref<::TextMesh> BowAmmoText;
    Ref<::TextMesh> BowDamageText;
    Ref<::TextMesh> KatanaDamageText;
    Ref<::TextMesh> GrenadeAmmoText;
    Ref<::TextMesh> GrenadeDamageText;
    Ref<::TextMesh> ShieldDamageText;
    // The locks are only ever hidden by Update, so they should start visible in the scene.
    Ref<::GameObject> Bowlock;
    Ref<::GameObject> Katanalock;
    Ref<::GameObject> Grenadelock;
    Ref<::GameObject> Shieldlock;
    Ref<::GameObject> SoldierOn;
    Ref<::GameObject> SoldierOff;

    void Update() override;

    void Knife();
    void Bow();
    void Katana();
    void Grenade();
    void Shield();
    void KnifeDamage();
    void BowAmmo();
    void BowDamage();
    void KatanaDamage();
    void GrenadeAmmo();
    void GrenadeDamage();
    void ShieldDamage();
    void BuyBow();
    void BuyKatana();
    void BuyGrenade();
    void BuyShield();
    void BuySoldier();

  private:
    void Choose(int weaponCode);
};
