#include "game/framework/combat/PostProcessHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PostProcessHandler, Behaviour) {
    FIELDS(loadConfiguredFilters);
}
