#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class Terrain;

// Texture weights of the active terrain's splat map at a world position.
class TerrainSurface {
  public:
    // One weight per splat layer, in layer order, on the terrain active at the moment of the call;
    // empty without a terrain.
    static std::vector<float> GetTextureMix(const Vector3& worldPos);
    // The dominant layer there: the first largest weight; 0 when every weight is 0.
    static int GetMainTexture(const Vector3& worldPos);

    // The same on a given terrain. Positions off the terrain read its nearest edge cell.
    static std::vector<float> TextureMixOn(const Terrain& terrain, const Vector3& worldPos);
    static int DominantLayer(const std::vector<float>& weights);
};
