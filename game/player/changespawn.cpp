#include "game/player/changespawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(changespawn, Behaviour) {
    FIELDS(playerObj, fps);
}
