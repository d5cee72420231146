#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

// Glitch look of the camera image.
class GlitchEffect : public Behaviour {
  public:
    Ref<Texture> displacementMap;
    float glitchup = 0.0f;
    float glitchdown = 0.0f;
    float flicker = 0.0f;
    float glitchupTime = 0.05f;
    float glitchdownTime = 0.05f;
    float flickerTime = 0.5f;
    float intensity = 0.0f;
};
