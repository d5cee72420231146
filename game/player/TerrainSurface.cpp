/*
 * Looks up how strongly each terrain layer covers a world position by turning the position into a
 * splat map cell and reading its weights. GetTextureMix and GetMainTexture build on TextureMixOn
 * and DominantLayer, using the active terrain.
 */
#include "game/player/TerrainSurface.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Terrain.h"
#include "engine/terrain/TerrainData.h"

namespace {

// The splat cell under a coordinate: truncated toward zero, then kept inside the map so that a
// position beyond an edge reads that edge.
int Cell(float offset, float size, int resolution) {
    // An empty map would give the clamp below an upper bound under its lower one.
    if (resolution <= 0) return 0;
    const float scaled = size > 0.0f ? offset / size * static_cast<float>(resolution) : 0.0f;
    // With size 500 and resolution 512, offset 250 gives cell 256 and offset 600 gives 614.4, held
    // at 511.
    const float clamped = std::clamp(scaled, 0.0f, static_cast<float>(resolution - 1));
    return static_cast<int>(clamped);
}

}  // namespace

std::vector<float> TerrainSurface::TextureMixOn(const Terrain& terrain, const Vector3& worldPos) {
    const TerrainData* data = terrain.terrainData.get();
    if (!data) return {};
    const Vector3 origin = terrain.transform()->position();
    const int x = Cell(worldPos.x - origin.x, data->size().x, data->alphamapWidth());
    // World z runs along the map's y axis.
    const int y = Cell(worldPos.z - origin.z, data->size().z, data->alphamapHeight());
    std::vector<float> weights(static_cast<size_t>(data->alphamapLayers()));
    for (int layer = 0; layer < data->alphamapLayers(); ++layer)
        weights[static_cast<size_t>(layer)] = data->GetAlphamapWeight(x, y, layer);
    return weights;
}

int TerrainSurface::DominantLayer(const std::vector<float>& weights) {
    int best = 0;
    // An empty list skips the loop and also yields 0.
    for (size_t i = 1; i < weights.size(); ++i)
        if (weights[i] > weights[static_cast<size_t>(best)]) best = static_cast<int>(i);
    return best;
}

std::vector<float> TerrainSurface::GetTextureMix(const Vector3& worldPos) {
    const Terrain* terrain = Terrain::activeTerrain();
    return terrain ? TextureMixOn(*terrain, worldPos) : std::vector<float>{};
}

int TerrainSurface::GetMainTexture(const Vector3& worldPos) {
    return DominantLayer(GetTextureMix(worldPos));
}
