#include "game/menus/MenuWeapons2.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(MenuWeapons2, Behaviour) {
    type.Field("cash", &MenuWeapons2::cash)
        .Field("GoldText", &MenuWeapons2::GoldText)
        .Field("KnifeDamageText", &MenuWeapons2::KnifeDamageText)
        .Field("BowAmmoText", &MenuWeapons2::BowAmmoText)
        .Field("BowDamageText", &MenuWeapons2::BowDamageText)
        .Field("KatanaDamageText", &MenuWeapons2::KatanaDamageText)
        .Field("GrenadeAmmoText", &MenuWeapons2::GrenadeAmmoText)
        .Field("GrenadeDamageText", &MenuWeapons2::GrenadeDamageText)
        .Field("ShieldDamageText", &MenuWeapons2::ShieldDamageText)
        .Field("Bowlock", &MenuWeapons2::Bowlock)
        .Field("Katanalock", &MenuWeapons2::Katanalock)
        .Field("Grenadelock", &MenuWeapons2::Grenadelock)
        .Field("Shieldlock", &MenuWeapons2::Shieldlock)
        .Field("SoldierOn", &MenuWeapons2::SoldierOn)
        .Field("SoldierOff", &MenuWeapons2::SoldierOff);
}
