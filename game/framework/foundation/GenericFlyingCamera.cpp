#include "game/framework/foundation/GenericFlyingCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericFlyingCamera, Behaviour) {
    type.Field("mainSpeed", &GenericFlyingCamera::mainSpeed)
        .Field("shiftAdd", &GenericFlyingCamera::shiftAdd)
        .Field("maxShift", &GenericFlyingCamera::maxShift)
        .Field("camSens", &GenericFlyingCamera::camSens)
        .Field("lastMouse", &GenericFlyingCamera::lastMouse)
        .Field("totalRun", &GenericFlyingCamera::totalRun);
}
