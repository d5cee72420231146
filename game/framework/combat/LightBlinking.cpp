#include "game/framework/combat/LightBlinking.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(LightBlinking, Behaviour) {
    FIELDS(inverse, blinkCounter);
}
