/*
 * Runs the base box's action first, then adds a missile to the player's bazooka-type weapons if a
 * player exists.
 */
#include "game/framework/combat/MisilRecharger.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(MisilRecharger, GenericReinforcementBox) {}

void MisilRecharger::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->AddANewMisilToBazookaTypeWeapons();
}
