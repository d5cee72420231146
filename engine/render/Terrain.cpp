/*
 * Keeps a registry of enabled terrains and answers questions about the ground under a world
 * position. Queries turn the position into 0..1 coordinates by WorldToNormalized, then read
 * heights and normals from the TerrainData or pick an alphamap cell. The data is optional, so each
 * query has its own fallback for a terrain without any.
 */
#include "engine/render/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {
// Kept on enable and disable: the renderer asks every frame, and searching a
// city's objects for terrains each time costs more than drawing it.
const RunSlot<Registry<Terrain>> runRegistry;

Registry<Terrain>& Terrains() {
    return *runRegistry;
}
}  // namespace

Terrain* Terrain::activeTerrain() {
    std::vector<Terrain*> all = activeTerrains();
    return all.empty() ? nullptr : all.front();
}

// Returned by value, so a caller can enable or disable terrains while walking its list.
std::vector<Terrain*> Terrain::activeTerrains() {
    return Terrains().Items();
}

void Terrain::OnEnable() {
    Terrains().Add(this);
}

void Terrain::OnDisable() {
    Terrains().Remove(this);
}

void Terrain::WorldToNormalized(const Vector3& worldPosition, float& x, float& z) const {
    x = z = 0.0f;
    const TerrainData* data = terrainData.get();
    if (!data) return;
    Vector3 local = worldPosition - transform()->position();
    x = std::clamp(local.x / data->size().x, 0.0f, 1.0f);
    z = std::clamp(local.z / data->size().z, 0.0f, 1.0f);
    // clamp passes NaN through, which arises from a NaN position, so it is replaced by 0 before
    // being used as a coordinate.
    if (!std::isfinite(x)) x = 0.0f;
    if (!std::isfinite(z)) z = 0.0f;
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    const TerrainData* data = terrainData.get();
    if (!data) return 0.0f;
    float x, z;
    WorldToNormalized(worldPosition, x, z);
    return data->GetInterpolatedHeight(x, z);
}

// Without data this is the terrain's own y, as SampleHeight then gives 0.
float Terrain::SampleWorldHeight(const Vector3& worldPosition) const {
    return SampleHeight(worldPosition) + transform()->position().y;
}

Vector3 Terrain::SampleNormal(const Vector3& worldPosition) const {
    const TerrainData* data = terrainData.get();
    if (!data) return Vector3::up;
    float x, z;
    WorldToNormalized(worldPosition, x, z);
    return data->GetInterpolatedNormal(x, z);
}

void Terrain::WorldToAlphamap(const Vector3& worldPosition, int& x, int& y) const {
    x = y = 0;
    const TerrainData* data = terrainData.get();
    if (!data) return;
    float nx, nz;
    WorldToNormalized(worldPosition, nx, nz);
    // A coordinate of exactly 1 would give the cell one past the end. With 512 cells, 0.5 gives
    // 256, while 1 gives 512 and is clamped to 511.
    x = std::clamp(static_cast<int>(nx * data->alphamapWidth()), 0, data->alphamapWidth() - 1);
    y = std::clamp(static_cast<int>(nz * data->alphamapHeight()), 0, data->alphamapHeight() - 1);
}

std::vector<float> Terrain::GetTextureMix(const Vector3& worldPosition) const {
    const TerrainData* data = terrainData.get();
    if (!data) return {};
    int x, y;
    WorldToAlphamap(worldPosition, x, y);
    std::vector<float> mix(data->alphamapLayers());
    for (int l = 0; l < data->alphamapLayers(); ++l) mix[l] = data->GetAlphamapWeight(x, y, l);
    return mix;
}

int Terrain::GetMainTexture(const Vector3& worldPosition) const {
    std::vector<float> mix = GetTextureMix(worldPosition);
    if (mix.empty()) return 0;
    // max_element returns the first of equal weights, so a tie goes to the lower layer.
    return static_cast<int>(std::max_element(mix.begin(), mix.end()) - mix.begin());
}

REGISTER_COMPONENT(Terrain, Behaviour) {
    FIELDS(terrainData, materialTemplate, detailObjectDistance, detailObjectDensity, treeDistance,
           basemapDistance, heightmapPixelError, drawTreesAndFoliage, castShadows);
    METHODS(Flush);
}
