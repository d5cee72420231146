#include "game/player/NoiseEffect.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(NoiseEffect, Behaviour) {
    type.Field("monochrome", &NoiseEffect::monochrome)
        .Field("rgbFallback", &NoiseEffect::rgbFallback)
        .Field("grainIntensityMin", &NoiseEffect::grainIntensityMin)
        .Field("grainIntensityMax", &NoiseEffect::grainIntensityMax)
        .Field("grainSize", &NoiseEffect::grainSize)
        .Field("scratchIntensityMin", &NoiseEffect::scratchIntensityMin)
        .Field("scratchIntensityMax", &NoiseEffect::scratchIntensityMax)
        .Field("scratchFPS", &NoiseEffect::scratchFPS)
        .Field("scratchJitter", &NoiseEffect::scratchJitter)
        .Field("grainTexture", &NoiseEffect::grainTexture)
        .Field("scratchTexture", &NoiseEffect::scratchTexture)
        .Field("shaderRGB", &NoiseEffect::shaderRGB)
        .Field("shaderYUV", &NoiseEffect::shaderYUV)
        .Field("m_MaterialRGB", &NoiseEffect::m_MaterialRGB)
        .Field("m_MaterialYUV", &NoiseEffect::m_MaterialYUV)
        .Field("scratchTimeLeft", &NoiseEffect::scratchTimeLeft)
        .Field("scratchX", &NoiseEffect::scratchX)
        .Field("scratchY", &NoiseEffect::scratchY);
}
