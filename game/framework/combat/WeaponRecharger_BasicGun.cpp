/*
 * Runs the base box action first, then reloads the basic guns; without a live main character the
 * reload is skipped.
 */
#include "game/framework/combat/WeaponRecharger_BasicGun.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(WeaponRecharger_BasicGun, GenericReinforcementBox) {}

void WeaponRecharger_BasicGun::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadBasicGunTypeWeapons();
}
