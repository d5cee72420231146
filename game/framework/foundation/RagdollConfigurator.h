#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// Prepares the joints and masses of a ragdoll.
class RagdollConfigurator : public ::Behaviour {
  public:
    float massMultiplier = 6.0f;

    void Start() override;
};

}  // namespace foundation
