#include "game/menus/MenuWeapons.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(MenuWeapons, Behaviour) {
    type.Field("cash", &MenuWeapons::cash)
        .Field("GoldText", &MenuWeapons::GoldText)
        .Field("M1911AmmoText", &MenuWeapons::M1911AmmoText)
        .Field("M1911DamageText", &MenuWeapons::M1911DamageText)
        .Field("ShotgunAmmoText", &MenuWeapons::ShotgunAmmoText)
        .Field("ShotgunDamageText", &MenuWeapons::ShotgunDamageText)
        .Field("MP5AmmoText", &MenuWeapons::MP5AmmoText)
        .Field("MP5DamageText", &MenuWeapons::MP5DamageText)
        .Field("AK47AmmoText", &MenuWeapons::AK47AmmoText)
        .Field("AK47DamageText", &MenuWeapons::AK47DamageText)
        .Field("M4AmmoText", &MenuWeapons::M4AmmoText)
        .Field("M4DamageText", &MenuWeapons::M4DamageText)
        .Field("SniperAmmoText", &MenuWeapons::SniperAmmoText)
        .Field("SniperDamageText", &MenuWeapons::SniperDamageText)
        .Field("Shotgunlock", &MenuWeapons::Shotgunlock)
        .Field("MP5lock", &MenuWeapons::MP5lock)
        .Field("AK47lock", &MenuWeapons::AK47lock)
        .Field("M4lock", &MenuWeapons::M4lock)
        .Field("Sniperlock", &MenuWeapons::Sniperlock)
        .Field("SoldierOn", &MenuWeapons::SoldierOn)
        .Field("SoldierOff", &MenuWeapons::SoldierOff);
}
