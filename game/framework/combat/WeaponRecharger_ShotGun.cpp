/*
 * Performs the inherited box action, then has the main character reload the shotguns; with no live
 * character nothing more happens.
 */
#include "game/framework/combat/WeaponRecharger_ShotGun.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(WeaponRecharger_ShotGun, GenericReinforcementBox) {}

void WeaponRecharger_ShotGun::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadShotGunTypeWeapons();
}
