#include "game/player/FenceRustle.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FenceRustle, Behaviour) {
    FIELDS(fenceRustles, rustleVol);
}
