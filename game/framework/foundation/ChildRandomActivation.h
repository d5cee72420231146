#pragma once

#include "engine/core/Behaviour.h"

// Randomly keeps some of its children.
class ChildRandomActivation : public ::Behaviour {
  public:
    int activationProbability = 50;

    void Awake() override;
};
