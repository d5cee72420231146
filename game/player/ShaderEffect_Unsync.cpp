#include "game/player/ShaderEffect_Unsync.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ShaderEffect_Unsync::Movement, "JUMPING_FullOnly", "SCROLLING_FullOnly", "STATIC");

REGISTER_COMPONENT(ShaderEffect_Unsync, Behaviour) {
    FIELDS(movement, speed, position);
}
