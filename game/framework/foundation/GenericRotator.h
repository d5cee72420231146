#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Rotor spinner with a random speed factor.
class GenericRotator : public ::Behaviour {
  public:
    Vector3 rotationVector;
    float maxRandomFactor = 1.0f;
    float multipler = 1.0f;
    float actualRandomFactor = 0.0f;

    void Start() override;
    void Update() override;
};
