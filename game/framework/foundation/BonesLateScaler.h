#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Overrides the animated scale after each frame.
class BonesLateScaler : public ::Behaviour {
  public:
    float scaleMultiplier = 1.0f;
    Vector3 baseScale = Vector3(1.0f, 1.0f, 1.0f);

    void Start() override;
    // After the animation: overrides the sampled scale.
    void LateUpdate() override;
};
