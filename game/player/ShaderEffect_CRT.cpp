#include "game/player/ShaderEffect_CRT.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_CRT, Behaviour) {
    type.Field("scanlineIntensity", &ShaderEffect_CRT::scanlineIntensity)
        .Field("scanlineWidth", &ShaderEffect_CRT::scanlineWidth)
        .Field("material_Displacement", &ShaderEffect_CRT::material_Displacement)
        .Field("material_Scanlines", &ShaderEffect_CRT::material_Scanlines);
}
