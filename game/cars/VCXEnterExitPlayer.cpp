#include "game/cars/VCXEnterExitPlayer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXEnterExitPlayer, Behaviour) {
    FIELDS(maxRayDistance, showGui);
}
