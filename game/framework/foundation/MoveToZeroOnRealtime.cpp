#include "game/framework/foundation/MoveToZeroOnRealtime.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MoveToZeroOnRealtime, Behaviour) {
    FIELDS(localScale);
}
