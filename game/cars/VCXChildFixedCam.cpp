#include "game/cars/VCXChildFixedCam.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXChildFixedCam, Behaviour) {
    FIELDS(player);
}
