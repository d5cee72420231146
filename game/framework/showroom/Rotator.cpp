#include "game/framework/showroom/Rotator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(showroom::Rotator, Behaviour) {
    FIELDS(rotationVector);
}
