#pragma once

#include "engine/core/Behaviour.h"

// Empty component kept for scene compatibility.
class ParticleSimulator : public ::Behaviour {
  public:
};
