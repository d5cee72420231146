#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Terrain;

// Takes its terrain.
class TerrainConfigurator : public ::Behaviour {
  public:
    Ref<::Terrain> actualTerrain;
};
