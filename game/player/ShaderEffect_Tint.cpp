#include "game/player/ShaderEffect_Tint.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_Tint, Behaviour) {
    type.Field("y", &ShaderEffect_Tint::y)
        .Field("u", &ShaderEffect_Tint::u)
        .Field("v", &ShaderEffect_Tint::v);
}
