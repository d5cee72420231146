#include "game/cars/VCXCameraOrbit.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXCameraOrbit, Behaviour) {
    FIELDS(target, distance, xSpeed, ySpeed, yMinLimit, yMaxLimit, x, y);
}
