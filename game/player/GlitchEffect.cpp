#include "game/player/GlitchEffect.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GlitchEffect, Behaviour) {
    FIELDS(displacementMap, glitchup, glitchdown, flicker, glitchupTime, glitchdownTime, flickerTime,
           intensity);
}
