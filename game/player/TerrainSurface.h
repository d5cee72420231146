#pragma once

// Texture weights of the active terrain's splat map at a world position.
class TerrainSurface {
  public:
};
