#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/terrain/TerrainData.h"

class Material;

// A height-map ground drawn from its TerrainData at the object's position
// (the terrain's corner; it is not rotated or scaled).
class Terrain : public Behaviour {
  public:
    Ref<TerrainData> terrainData;
    Ref<Material> materialTemplate;
    float detailObjectDistance = 80.0f;
    float detailObjectDensity = 1.0f;
    float treeDistance = 2000.0f;
    float basemapDistance = 1000.0f;
    float heightmapPixelError = 5.0f;
    bool drawTreesAndFoliage = true;
    bool castShadows = true;

    // The first enabled terrain in the world, or null.
    static Terrain* activeTerrain();
    // The enabled terrains of active objects, in the order they were enabled.
    static std::vector<Terrain*> activeTerrains();

    void OnEnable() override;
    void OnDisable() override;

    // Height of the ground under `worldPosition` above the terrain's own y
    // (world units); positions off the terrain read the nearest edge.
    float SampleHeight(const Vector3& worldPosition) const;
    // World height of the ground under `worldPosition` (SampleHeight + the terrain's y).
    float SampleWorldHeight(const Vector3& worldPosition) const;
    // Ground normal under `worldPosition`.
    Vector3 SampleNormal(const Vector3& worldPosition) const;
    // Splat weights per layer under `worldPosition`, clamped to the edges: always
    // alphamapLayers() entries, each 0..1. Empty without data.
    std::vector<float> GetTextureMix(const Vector3& worldPosition) const;
    // Layer with the largest weight under `worldPosition`, 0 without layers.
    int GetMainTexture(const Vector3& worldPosition) const;
    // Alphamap cell under `worldPosition`, clamped to the map.
    void WorldToAlphamap(const Vector3& worldPosition, int& x, int& y) const;
    // Normalised (0..1) terrain coordinates of `worldPosition`, clamped.
    void WorldToNormalized(const Vector3& worldPosition, float& x, float& z) const;

    // Our terrain reads its data each frame; kept so callers that ask for a refresh compile.
    void Flush() {}
};
