/*
 * Lets the base class do its box action, then reloads the grenade launchers if a main character is
 * live at that moment.
 */
#include "game/framework/combat/WeaponRecharger_GrenadeLauncher.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(WeaponRecharger_GrenadeLauncher, GenericReinforcementBox) {}

void WeaponRecharger_GrenadeLauncher::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadGrenadeLauncherTypeWeapons();
}
