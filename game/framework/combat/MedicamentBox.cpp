/*
 * Runs the base box's action, then gives the current player lifeToRestore, or nothing if there is
 * no player.
 */
#include "game/framework/combat/MedicamentBox.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(MedicamentBox, GenericReinforcementBox) {
    FIELDS(lifeToRestore);
}

void MedicamentBox::BoxAction() {
    GenericReinforcementBox::BoxAction();
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->AddLife(lifeToRestore);
}
