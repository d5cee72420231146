#include "game/framework/combat/ZORFOVKick.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_STRUCT(ZORFOVKick) {
    type.Field("Camera", &ZORFOVKick::Camera)
        .Field("originalFov", &ZORFOVKick::originalFov)
        .Field("FOVIncrease", &ZORFOVKick::FOVIncrease)
        .Field("TimeToIncrease", &ZORFOVKick::TimeToIncrease)
        .Field("TimeToDecrease", &ZORFOVKick::TimeToDecrease)
        .Field("IncreaseCurve", &ZORFOVKick::IncreaseCurve);
}
