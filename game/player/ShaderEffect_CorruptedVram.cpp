#include "game/player/ShaderEffect_CorruptedVram.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_CorruptedVram, Behaviour) {
    type.Field("shift", &ShaderEffect_CorruptedVram::shift)
        .Field("texture", &ShaderEffect_CorruptedVram::texture);
}
