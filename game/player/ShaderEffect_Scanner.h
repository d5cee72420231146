#pragma once

#include "engine/core/Behaviour.h"

// Scanner shift of the camera image.
class ShaderEffect_Scanner : public Behaviour {
  public:
    float area = 0.0f;
};
