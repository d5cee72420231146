#include "game/framework/foundation/GenericRotator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericRotator, Behaviour) {
    type.Field("rotationVector", &GenericRotator::rotationVector)
        .Field("maxRandomFactor", &GenericRotator::maxRandomFactor)
        .Field("multipler", &GenericRotator::multipler)
        .Field("actualRandomFactor", &GenericRotator::actualRandomFactor);
}
