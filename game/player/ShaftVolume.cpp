#include "game/player/ShaftVolume.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaftVolume, Behaviour) {
    FIELDS(target, mat, mainColor, multiplier, MaxDistance, distance, eulerAngleOffset, canCompute);
}
