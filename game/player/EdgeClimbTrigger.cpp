#include "game/player/EdgeClimbTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(EdgeClimbTrigger, Behaviour) {
    FIELDS(upwardPullForce, playerObj);
}
