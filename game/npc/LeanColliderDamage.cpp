#include "game/npc/LeanColliderDamage.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(LeanColliderDamage, Behaviour) {
    FIELDS(FPSPlayerComponent);
}
