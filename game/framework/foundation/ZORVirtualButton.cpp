#include "game/framework/foundation/ZORVirtualButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualButton) {
    type.Field("name", &ZORVirtualButton::name)
        .Field("matchWithInputManager", &ZORVirtualButton::matchWithInputManager)
        .Field("m_LastPressedFrame", &ZORVirtualButton::m_LastPressedFrame)
        .Field("m_ReleasedFrame", &ZORVirtualButton::m_ReleasedFrame)
        .Field("m_Pressed", &ZORVirtualButton::m_Pressed);
}
