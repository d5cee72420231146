#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Terrain;

// Takes its terrain at start; kept for the scenes that carry it.
class TerrainConfigurator : public ::Behaviour {
  public:
    Ref<::Terrain> actualTerrain;

    void Start() override;
};
