#include "game/player/ShaftVolume.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaftVolume, Behaviour) {
    type.Field("target", &ShaftVolume::target)
        .Field("mat", &ShaftVolume::mat)
        .Field("mainColor", &ShaftVolume::mainColor)
        .Field("multiplier", &ShaftVolume::multiplier)
        .Field("MaxDistance", &ShaftVolume::MaxDistance)
        .Field("distance", &ShaftVolume::distance)
        .Field("eulerAngleOffset", &ShaftVolume::eulerAngleOffset)
        .Field("canCompute", &ShaftVolume::canCompute);
}
