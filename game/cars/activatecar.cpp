#include "game/cars/activatecar.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(activatecar, Behaviour) {
    FIELDS(playerObj, nearplayerbool, fps);
}
