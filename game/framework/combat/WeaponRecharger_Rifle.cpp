/*
 * Follows the base box action with a reload of the AK type weapons, done only while a main
 * character is live.
 */
#include "game/framework/combat/WeaponRecharger_Rifle.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(WeaponRecharger_Rifle, GenericReinforcementBox) {}

void WeaponRecharger_Rifle::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadAKTypeWeapons();
}
