/*
 * Runs the base box's action, then has the current main character, if there is one, reload its
 * weapons.
 */
#include "game/framework/combat/AmmunitionBox.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(AmmunitionBox, GenericReinforcementBox) {}

void AmmunitionBox::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->ReloadAllWeapons();
}
