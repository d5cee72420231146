#include "game/player/FenceRustle.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FenceRustle, Behaviour) {
    type.Field("fenceRustles", &FenceRustle::fenceRustles).Field("rustleVol", &FenceRustle::rustleVol);
}
