#include "game/framework/foundation/GenericTrafficLightBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericTrafficLightBase::cState, "red", "green");
REGISTER_COMPONENT(GenericTrafficLightBase, Behaviour) {
    type.Field("inversed", &GenericTrafficLightBase::inversed)
        .Field("timeInGreen", &GenericTrafficLightBase::timeInGreen)
        .Field("timeInRed", &GenericTrafficLightBase::timeInRed)
        .Field("state", &GenericTrafficLightBase::state)
        .Field("actualStateTime", &GenericTrafficLightBase::actualStateTime);
}
