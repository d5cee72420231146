#include "game/player/FoliageRustle.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/Footsteps.h"

REGISTER_COMPONENT(FoliageRustle, Behaviour) {
    type.Field("rustleFx", &FoliageRustle::rustleFx)
        .Field("FootstepsComponent", &FoliageRustle::FootstepsComponent);
}
