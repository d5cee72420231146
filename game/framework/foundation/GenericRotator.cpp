#include "game/framework/foundation/GenericRotator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericRotator, Behaviour) {
    FIELDS(rotationVector, maxRandomFactor, multipler, actualRandomFactor);
}
