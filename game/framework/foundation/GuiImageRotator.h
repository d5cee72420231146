/*
 * Declares a component that keeps rotating its transform, by default about z alone.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Spins its rectangle.
class GuiImageRotator : public ::Behaviour {
  public:
    Vector3 rotationVector = Vector3(0.0f, 0.0f, 90.0f);

    void Update() override;
};
