#include "game/framework/foundation/ZORVirtualButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualButton) {
    FIELDS(name, matchWithInputManager, m_LastPressedFrame, m_ReleasedFrame, m_Pressed);
}
