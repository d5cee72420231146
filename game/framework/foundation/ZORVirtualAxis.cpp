#include "game/framework/foundation/ZORVirtualAxis.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualAxis) {
    FIELDS(name, matchWithInputManager, m_Value);
}
