#include "game/framework/foundation/AnimatedModelEventReceiver.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AnimatedModelEventReceiver, Behaviour) {
    type.Method("ExecuteEvent", &AnimatedModelEventReceiver::ExecuteEvent)
        .Method("ExecuteEventNoUpperTransition", &AnimatedModelEventReceiver::ExecuteEventNoUpperTransition)
        .Method("ItemUsed", &AnimatedModelEventReceiver::ItemUsed)
        .Method("TurnoffCollider", &AnimatedModelEventReceiver::TurnoffCollider)
        .Method("footStep", &AnimatedModelEventReceiver::footStep);
}
