#include "game/framework/combat/LightBlinking.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(LightBlinking, Behaviour) {
    type.Field("inverse", &LightBlinking::inverse).Field("blinkCounter", &LightBlinking::blinkCounter);
}
