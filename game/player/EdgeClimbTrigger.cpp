#include "game/player/EdgeClimbTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(EdgeClimbTrigger, Behaviour) {
    type.Field("upwardPullForce", &EdgeClimbTrigger::upwardPullForce)
        .Field("playerObj", &EdgeClimbTrigger::playerObj);
}
