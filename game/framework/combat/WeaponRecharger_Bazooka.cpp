/*
 * Adds a bazooka reload after the shared box action, and leaves it out when no main character is
 * live.
 */
#include "game/framework/combat/WeaponRecharger_Bazooka.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(WeaponRecharger_Bazooka, GenericReinforcementBox) {}

void WeaponRecharger_Bazooka::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadBazookaTypeWeapons();
}
