#include "game/player/SimpleFlare.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(SimpleFlare::FlareType, "Negative", "Positive");
REGISTER_ENUM(SimpleFlare::Axis, "X", "Y", "XY");

REGISTER_COMPONENT(SimpleFlare, Behaviour) {
    type.Field("flareType", &SimpleFlare::flareType)
        .Field("axis", &SimpleFlare::axis)
        .Field("multiplier", &SimpleFlare::multiplier)
        .Field("distance", &SimpleFlare::distance)
        .Field("updateInterval", &SimpleFlare::updateInterval)
        .Field("Raycast", &SimpleFlare::Raycast)
        .Field("canCompute", &SimpleFlare::canCompute)
        .Field("canFade", &SimpleFlare::canFade)
        .Field("Dist", &SimpleFlare::Dist)
        .Field("cam", &SimpleFlare::cam)
        .Field("target", &SimpleFlare::target)
        .Field("temp", &SimpleFlare::temp)
        .Field("positive", &SimpleFlare::positive)
        .Field("renderM", &SimpleFlare::renderM);
}
