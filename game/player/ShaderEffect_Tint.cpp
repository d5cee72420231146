#include "game/player/ShaderEffect_Tint.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_Tint, Behaviour) {
    FIELDS(y, u, v);
}
