#include "game/framework/foundation/ZORVirtualInput.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualInput) {
    FIELDS(virtualMousePosition, m_AlwaysUseVirtual);
}
