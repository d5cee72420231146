#include "game/framework/foundation/ChildRandomActivation.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ChildRandomActivation, Behaviour) {
    FIELDS(activationProbability);
}
