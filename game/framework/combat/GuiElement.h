#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Fading old-style screen texture.
class GuiElement : public ::Behaviour {
  public:
    float fading = 1.0f;
    Vector3 basePosition;
};
