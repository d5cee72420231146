#include "game/player/ShaderEffect_BleedingColors.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_BleedingColors, Behaviour) {
    type.Field("intensity", &ShaderEffect_BleedingColors::intensity)
        .Field("shift", &ShaderEffect_BleedingColors::shift);
}
