#include "game/framework/combat/ZORFOVKick.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_STRUCT(ZORFOVKick) {
    FIELDS(Camera, originalFov, FOVIncrease, TimeToIncrease, TimeToDecrease, IncreaseCurve);
}
