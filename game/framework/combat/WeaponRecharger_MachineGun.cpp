/*
 * Carries out the common box action and then reloads the machine guns, provided the main character
 * singleton is set and live.
 */
#include "game/framework/combat/WeaponRecharger_MachineGun.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(WeaponRecharger_MachineGun, GenericReinforcementBox) {}

void WeaponRecharger_MachineGun::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadMachineGunTypeWeapons();
}
