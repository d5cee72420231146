#include "game/player/GlitchEffect.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GlitchEffect, Behaviour) {
    type.Field("displacementMap", &GlitchEffect::displacementMap)
        .Field("glitchup", &GlitchEffect::glitchup)
        .Field("glitchdown", &GlitchEffect::glitchdown)
        .Field("flicker", &GlitchEffect::flicker)
        .Field("glitchupTime", &GlitchEffect::glitchupTime)
        .Field("glitchdownTime", &GlitchEffect::glitchdownTime)
        .Field("flickerTime", &GlitchEffect::flickerTime)
        .Field("intensity", &GlitchEffect::intensity);
}
