#pragma once

#include "engine/core/Behaviour.h"

// Vertical-sync loss look of the camera image.
class ShaderEffect_Unsync : public Behaviour {
  public:
    enum class Movement { JUMPING_FullOnly, SCROLLING_FullOnly, STATIC };

    Movement movement = Movement::STATIC;
    float speed = 1.0f;
    float position = 0.0f;
};
