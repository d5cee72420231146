#include "game/framework/foundation/ZORVirtualInput.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualInput) {
    type.Field("virtualMousePosition", &ZORVirtualInput::virtualMousePosition)
        .Field("m_AlwaysUseVirtual", &ZORVirtualInput::m_AlwaysUseVirtual);
}
