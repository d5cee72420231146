#include "game/player/EdgeClimbTriggerActivate.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(EdgeClimbTriggerActivate, Behaviour) {
    FIELDS(triggerToActivate);
}
