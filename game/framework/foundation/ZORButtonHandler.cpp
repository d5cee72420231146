#include "game/framework/foundation/ZORButtonHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORButtonHandler, Behaviour) {
    FIELDS(Name);
}
