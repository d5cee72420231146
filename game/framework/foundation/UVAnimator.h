#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// Scrolls the main texture.
class UVAnimator : public ::Behaviour {
  public:
    Vector2 animationSpeed;

    void LateUpdate() override;
};
