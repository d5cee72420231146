#include "game/framework/foundation/ZORVirtualAxis.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualAxis) {
    type.Field("name", &ZORVirtualAxis::name)
        .Field("matchWithInputManager", &ZORVirtualAxis::matchWithInputManager)
        .Field("m_Value", &ZORVirtualAxis::m_Value);
}

#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

void ZORVirtualAxis::Remove() {
    ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(name);
}
