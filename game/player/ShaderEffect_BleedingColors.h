#pragma once

#include "engine/core/Behaviour.h"

// Colour-bleeding look of the camera image.
class ShaderEffect_BleedingColors : public Behaviour {
  public:
    float intensity = 3.0f;
    float shift = 0.5f;
};
