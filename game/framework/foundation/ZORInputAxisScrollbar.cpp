#include "game/framework/foundation/ZORInputAxisScrollbar.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORInputAxisScrollbar, Behaviour) {
    type.Field("axis", &ZORInputAxisScrollbar::axis)
        .Method("HandleInput", &ZORInputAxisScrollbar::HandleInput);
}

#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

void ZORInputAxisScrollbar::HandleInput(float value) {
    ZORCrossPlatformInputManager::SetAxis(axis, 2.0f * value - 1.0f);
}
