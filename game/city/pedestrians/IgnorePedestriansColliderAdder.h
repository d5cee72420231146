#pragma once

#include "engine/core/Behaviour.h"

// Marks the colliders below it, on its first frame, for the pedestrians to ignore.
class IgnorePedestriansColliderAdder : public ::Behaviour {
  public:
    bool doIt = true;

    void Update() override;
};
