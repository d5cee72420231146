#include "game/framework/foundation/RagdollConfigurator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(foundation::RagdollConfigurator, Behaviour) {
    FIELDS(massMultiplier);
}
