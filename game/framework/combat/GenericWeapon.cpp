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
    FIELDS(weaponName, weaponType, Damage, MaxBullets, ActualBullets, BulletsPerShoot, Dispersion,
           ShootMinTime, ShootSpeed, RecoilEnabled, RecoilSpeed, aimOffset, aimRotation, aimFOV, shootSound,
           Model, linkedMainCharacter, launchZone, WeaponFlash, flashTime, shootSoundPool);
}
