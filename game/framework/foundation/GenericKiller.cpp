#include "game/framework/foundation/GenericKiller.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericKiller, Behaviour) {
    type.Field("speed", &GenericKiller::speed)
        .Field("damage", &GenericKiller::damage)
        .Field("applyHitSpeedBasedOnRadious", &GenericKiller::applyHitSpeedBasedOnRadious)
        .Field("realKillerTransform", &GenericKiller::realKillerTransform);
}
