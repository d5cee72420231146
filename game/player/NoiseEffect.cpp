#include "game/player/NoiseEffect.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(NoiseEffect, Behaviour) {
    FIELDS(monochrome, rgbFallback, grainIntensityMin, grainIntensityMax, grainSize, scratchIntensityMin,
           scratchIntensityMax, scratchFPS, scratchJitter, grainTexture, scratchTexture, shaderRGB, shaderYUV,
           m_MaterialRGB, m_MaterialYUV, scratchTimeLeft, scratchX, scratchY);
}
