#include "game/framework/foundation/GenericBaseOfAll.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericBaseOfAll, Behaviour) {
    type.Field("forceImpostorStoppedIfExists", &GenericBaseOfAll::forceImpostorStoppedIfExists)
        .Field("makeItRealAllowed", &GenericBaseOfAll::makeItRealAllowed)
        .Field("outofPathVehicle", &GenericBaseOfAll::outofPathVehicle);
}
