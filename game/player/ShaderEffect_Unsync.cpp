#include "game/player/ShaderEffect_Unsync.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ShaderEffect_Unsync::Movement, "JUMPING_FullOnly", "SCROLLING_FullOnly", "STATIC");

REGISTER_COMPONENT(ShaderEffect_Unsync, Behaviour) {
    type.Field("movement", &ShaderEffect_Unsync::movement)
        .Field("speed", &ShaderEffect_Unsync::speed)
        .Field("position", &ShaderEffect_Unsync::position);
}
