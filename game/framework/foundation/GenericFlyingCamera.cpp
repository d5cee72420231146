#include "game/framework/foundation/GenericFlyingCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericFlyingCamera, Behaviour) {
    FIELDS(mainSpeed, shiftAdd, maxShift, camSens, lastMouse, totalRun);
}
