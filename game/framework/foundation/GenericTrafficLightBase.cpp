#include "game/framework/foundation/GenericTrafficLightBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericTrafficLightBase::cState, "red", "green");
REGISTER_COMPONENT(GenericTrafficLightBase, Behaviour) {
    FIELDS(inversed, timeInGreen, timeInRed, state, actualStateTime);
}
