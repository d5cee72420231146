#include "game/npc/LeanColliderDamage.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(LeanColliderDamage, Behaviour) {
    FIELDS(FPSPlayerComponent);
}

// minimal until the damage code lands
void LeanColliderDamage::ApplyDamage(float damage) {
    if (FPSPlayerComponent) FPSPlayerComponent->ApplyDamage(damage, nullptr, false);
}
// end of the minimal block
