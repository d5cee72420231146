/*
 * Stretches a scroll bar's value about its middle and writes it to the named axis, so 0.75 becomes
 * 0.5.
 */
#include "game/framework/foundation/ZORInputAxisScrollbar.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(ZORInputAxisScrollbar, Behaviour) {
    FIELDS(axis);
    METHODS(HandleInput);
}

void ZORInputAxisScrollbar::HandleInput(float value) {
    ZORCrossPlatformInputManager::SetAxis(axis, 2.0f * value - 1.0f);
}
