#include "game/player/ShaderEffect_CorruptedVram.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_CorruptedVram, Behaviour) {
    FIELDS(shift, texture);
}
