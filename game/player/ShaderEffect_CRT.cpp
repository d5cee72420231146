#include "game/player/ShaderEffect_CRT.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_CRT, Behaviour) {
    FIELDS(scanlineIntensity, scanlineWidth, material_Displacement, material_Scanlines);
}
