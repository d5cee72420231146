#pragma once

#include "engine/core/Behaviour.h"

// Switches its object off at start: the object is only for editing the scene.
class DeactivableOnRealTime : public ::Behaviour {
  public:
    void Start() override;
};
