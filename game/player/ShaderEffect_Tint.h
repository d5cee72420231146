#pragma once

#include "engine/core/Behaviour.h"

// Colour tint of the camera image in luma and chroma.
class ShaderEffect_Tint : public Behaviour {
  public:
    float y = 1.0f;
    float u = 1.0f;
    float v = 1.0f;
};
