#pragma once

#include "engine/core/Behaviour.h"

// Kept for scene compatibility.
class SandboxTerrainAdapter : public ::Behaviour {
  public:
};
