#include "game/player/ShaderEffect_BleedingColors.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_BleedingColors, Behaviour) {
    FIELDS(intensity, shift);
}
