#pragma once

#include "engine/core/Behaviour.h"

// Terrain detail from the chosen detail level.
class BasicTerrainSetup : public ::Behaviour {
  public:
};
