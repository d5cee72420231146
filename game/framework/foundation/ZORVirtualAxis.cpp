/*
 * Registers the axis's fields and passes its removal, by name, to the input manager.
 */
#include "game/framework/foundation/ZORVirtualAxis.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_STRUCT(ZORVirtualAxis) {
    FIELDS(name, matchWithInputManager, m_Value);
}

void ZORVirtualAxis::Remove() {
    ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(name);
}
