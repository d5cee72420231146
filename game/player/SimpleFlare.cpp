#include "game/player/SimpleFlare.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(SimpleFlare::FlareType, "Negative", "Positive");
REGISTER_ENUM(SimpleFlare::Axis, "X", "Y", "XY");

REGISTER_COMPONENT(SimpleFlare, Behaviour) {
    FIELDS(flareType, axis, multiplier, distance, updateInterval, Raycast, canCompute, canFade, Dist, cam,
           target, temp, positive, renderM);
}
