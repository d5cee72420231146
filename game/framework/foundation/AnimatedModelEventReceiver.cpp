/*
 * Registers the empty handlers by name, so they can be looked up as methods.
 */
#include "game/framework/foundation/AnimatedModelEventReceiver.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AnimatedModelEventReceiver, Behaviour) {
    METHODS(ExecuteEvent, ExecuteEventNoUpperTransition, ItemUsed, TurnoffCollider, footStep);
}
