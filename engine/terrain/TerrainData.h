#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A render asset: terrain data only holds a handle to it and never looks inside,
// so simulation code that reads terrains does not need the renderer.
class Texture2D;

// One ground texture layer of a terrain, painted through the alphamaps. Its fields
// are registered by the render module (engine/render/SplatPrototype.cpp), which knows
// what a Texture2D is.
struct SplatPrototype {
    Ref<Texture2D> texture;
    Vector2 tileSize{15.0f, 15.0f};
    Vector2 tileOffset;
};

// Height and splat data of a terrain. Heights are stored normalised (0..1 of
// size().y); arrays are indexed [z][x] for heights and [y][x][layer] for
// alphamaps, y running along world Z.
class TerrainData : public Object {
  public:
    using Heights = std::vector<std::vector<float>>;
    using Alphamaps = std::vector<std::vector<std::vector<float>>>;

    TerrainData();

    // Samples per side of the height grid (clamped to 2..4097).
    int heightmapResolution() const { return resolution_; }
    void SetHeightmapResolution(int resolution);
    // World size of the whole terrain: x and z across, y the height of a sample of 1.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    // World distance between two neighbouring height samples.
    Vector3 heightmapScale() const;

    // World height above the terrain's origin of the sample (x, z); indices are clamped.
    float GetHeight(int x, int z) const;
    // Normalised heights of a block, [row z][column x]; the block is clipped to the grid.
    Heights GetHeights(int xBase, int zBase, int width, int height) const;
    // Writes normalised heights (clamped to 0..1) at (xBase, zBase); parts outside the grid are dropped.
    void SetHeights(int xBase, int zBase, const Heights& heights);
    // Bilinear world height above the origin at normalised coordinates (0..1 across, clamped).
    float GetInterpolatedHeight(float x, float z) const;
    // Surface normal at normalised coordinates.
    Vector3 GetInterpolatedNormal(float x, float z) const;
    // Slope in degrees at normalised coordinates.
    float GetSteepness(float x, float z) const;

    int alphamapWidth() const { return alphaWidth_; }
    int alphamapHeight() const { return alphaHeight_; }
    int alphamapResolution() const { return alphaWidth_; }
    void SetAlphamapResolution(int resolution);
    int alphamapLayers() const { return static_cast<int>(splatPrototypes_.size()); }
    // Weights of a block, [y][x][layer]; the block is clipped to the map.
    Alphamaps GetAlphamaps(int x, int y, int width, int height) const;
    void SetAlphamaps(int x, int y, const Alphamaps& maps);
    // Weight of one cell, clamped to the map; 0 for a layer that does not exist.
    float GetAlphamapWeight(int x, int y, int layer) const;

    const std::vector<SplatPrototype>& splatPrototypes() const { return splatPrototypes_; }
    // New layers start with weight 0 except the first layer, which starts at 1.
    void SetSplatPrototypes(std::vector<SplatPrototype> layers);

    // Bumped on every height change so colliders and meshes rebuild.
    uint64_t heightsVersion() const { return heightsVersion_; }
    uint64_t alphamapsVersion() const { return alphaVersion_; }

  private:
    float Sample(int x, int z) const;
    void ResizeAlphamaps(int width, int height, int layers);

    int resolution_ = 33;
    Vector3 size_{100.0f, 30.0f, 100.0f};
    std::vector<float> heights_;
    int alphaWidth_ = 16;
    int alphaHeight_ = 16;
    std::vector<float> alpha_;  // [y][x][layer] flattened
    std::vector<SplatPrototype> splatPrototypes_;
    uint64_t heightsVersion_ = 1;
    uint64_t alphaVersion_ = 1;
};
