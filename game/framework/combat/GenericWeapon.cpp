#include "game/framework/combat/GenericWeapon.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/SoundPool.h"

REGISTER_ENUM(GenericWeapon::WeaponType, "basicGun", "shotgun", "rifle", "machinegun", "bazooka",
              "grenadeLauncher", "noWeapon");
REGISTER_COMPONENT(GenericWeapon, GenericWeaponBase) {
    type.Field("weaponName", &GenericWeapon::weaponName)
        .Field("weaponType", &GenericWeapon::weaponType)
        .Field("Damage", &GenericWeapon::Damage)
        .Field("MaxBullets", &GenericWeapon::MaxBullets)
        .Field("ActualBullets", &GenericWeapon::ActualBullets)
        .Field("BulletsPerShoot", &GenericWeapon::BulletsPerShoot)
        .Field("Dispersion", &GenericWeapon::Dispersion)
        .Field("ShootMinTime", &GenericWeapon::ShootMinTime)
        .Field("ShootSpeed", &GenericWeapon::ShootSpeed)
        .Field("RecoilEnabled", &GenericWeapon::RecoilEnabled)
        .Field("RecoilSpeed", &GenericWeapon::RecoilSpeed)
        .Field("aimOffset", &GenericWeapon::aimOffset)
        .Field("aimRotation", &GenericWeapon::aimRotation)
        .Field("aimFOV", &GenericWeapon::aimFOV)
        .Field("shootSound", &GenericWeapon::shootSound)
        .Field("Model", &GenericWeapon::Model)
        .Field("linkedMainCharacter", &GenericWeapon::linkedMainCharacter)
        .Field("launchZone", &GenericWeapon::launchZone)
        .Field("WeaponFlash", &GenericWeapon::WeaponFlash)
        .Field("flashTime", &GenericWeapon::flashTime)
        .Field("shootSoundPool", &GenericWeapon::shootSoundPool);
}
