#include "game/player/FoliageRustle.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/Footsteps.h"

REGISTER_COMPONENT(FoliageRustle, Behaviour) {
    FIELDS(rustleFx, FootstepsComponent);
}
