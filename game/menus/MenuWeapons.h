#pragma once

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
};
