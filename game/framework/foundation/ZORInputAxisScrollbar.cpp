#include "game/framework/foundation/ZORInputAxisScrollbar.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORInputAxisScrollbar, Behaviour) {
    FIELDS(axis);
}
