/*
 * Stores a terrain's height grid and splat weights and samples them. Heights are kept as 0..1
 * fractions, row by row along z, and are multiplied by the size's y when read as world heights;
 * GetHeights and SetHeights work with the raw fractions. Changing the height resolution, the
 * alphamap resolution or the splat layers resets the matching map, so these must be set before the
 * map is filled. Height and alphamap changes raise separate version counters, by which a reader
 * can tell that its derived data is stale.
 */
#include "engine/render/TerrainData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Debug.h"

namespace {
// The finite test comes first because clamp would let NaN through. Infinity becomes 0 as well, not
// 1.
float Clean01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

TerrainData::TerrainData() {
    heights_.assign(static_cast<size_t>(resolution_) * resolution_, 0.0f);
    // With no layers the weight array is empty until SetSplatPrototypes gives it some.
    ResizeAlphamaps(alphaWidth_, alphaHeight_, 0);
}

void TerrainData::SetHeightmapResolution(int resolution) {
    int r = std::clamp(resolution, 2, 4097);
    if (r != resolution)
        Debug::LogWarning("TerrainData: heightmap resolution " + std::to_string(resolution) + " clamped to " +
                          std::to_string(r));
    // Asking for the current resolution keeps the heights; a real change flattens them to 0.
    if (r == resolution_) return;
    resolution_ = r;
    heights_.assign(static_cast<size_t>(r) * r, 0.0f);
    ++heightsVersion_;
}

void TerrainData::SetSize(const Vector3& size) {
    // x and z must be above zero because positions and slopes are divided by them. A y of 0 is
    // allowed and makes the terrain flat.
    auto ok = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!ok(size.x) || !ok(size.z) || !std::isfinite(size.y) || size.y < 0.0f) {
        Debug::LogWarning("TerrainData: ignored an invalid size");
        return;
    }
    size_ = size;
    ++heightsVersion_;
}

Vector3 TerrainData::heightmapScale() const {
    // Samples sit on cell corners, so there is one cell fewer than samples: 3 samples over a size
    // of 20 are 10 apart.
    float cells = static_cast<float>(resolution_ - 1);
    return {size_.x / cells, size_.y, size_.z / cells};
}

float TerrainData::Sample(int x, int z) const {
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    return heights_[static_cast<size_t>(z) * resolution_ + x];
}

float TerrainData::GetHeight(int x, int z) const {
    return Sample(x, z) * size_.y;
}

// The block is cut to the grid, so the result can be smaller than asked for. A start of -1 and a
// width of 3 yield columns 0 and 1 only.
TerrainData::Heights TerrainData::GetHeights(int xBase, int zBase, int width, int height) const {
    Heights out;
    int x0 = std::max(xBase, 0), z0 = std::max(zBase, 0);
    int x1 = std::min(xBase + width, resolution_), z1 = std::min(zBase + height, resolution_);
    for (int z = z0; z < z1; ++z) {
        std::vector<float> row;
        for (int x = x0; x < x1; ++x) row.push_back(Sample(x, z));
        out.push_back(std::move(row));
    }
    return out;
}

void TerrainData::SetHeights(int xBase, int zBase, const Heights& heights) {
    for (size_t r = 0; r < heights.size(); ++r) {
        int z = zBase + static_cast<int>(r);
        // Values off the grid are skipped without shifting the rest, so each remaining value keeps
        // its intended position.
        if (z < 0 || z >= resolution_) continue;
        for (size_t c = 0; c < heights[r].size(); ++c) {
            int x = xBase + static_cast<int>(c);
            if (x < 0 || x >= resolution_) continue;
            heights_[static_cast<size_t>(z) * resolution_ + x] = Clean01(heights[r][c]);
        }
    }
    // Raised once for the whole call, not for each sample, so one large block is cheaper for
    // readers than many small ones.
    ++heightsVersion_;
}

// Blends the four samples around the point. With resolution 3, x = 0.75 gives fx = 1.5, halfway
// between columns 1 and 2. At x = 1, ix + 1 lies past the edge, but Sample clamps it and its
// weight is 0.
float TerrainData::GetInterpolatedHeight(float x, float z) const {
    float fx = Clean01(x) * (resolution_ - 1), fz = Clean01(z) * (resolution_ - 1);
    int ix = static_cast<int>(std::floor(fx)), iz = static_cast<int>(std::floor(fz));
    float tx = fx - ix, tz = fz - iz;
    float a = Mathf::LerpUnclamped(Sample(ix, iz), Sample(ix + 1, iz), tx);
    float b = Mathf::LerpUnclamped(Sample(ix, iz + 1), Sample(ix + 1, iz + 1), tx);
    return Mathf::LerpUnclamped(a, b, tz) * size_.y;
}

Vector3 TerrainData::GetInterpolatedNormal(float x, float z) const {
    float du = 1.0f / (resolution_ - 1), dv = du;
    float hl = GetInterpolatedHeight(x - du, z), hr = GetInterpolatedHeight(x + du, z);
    float hd = GetInterpolatedHeight(x, z - dv), hu = GetInterpolatedHeight(x, z + dv);
    float sx = size_.x * du * 2.0f, sz = size_.z * dv * 2.0f;
    // A surface y = h(x, z) has the upward normal (-dh/dx, 1, -dh/dz). Away from the edges, a rise
    // of 10 across a run of 20 along x gives (-0.5, 1, 0) before normalising.
    return Vector3(-(hr - hl) / sx, 1.0f, -(hu - hd) / sz).normalized();
}

float TerrainData::GetSteepness(float x, float z) const {
    return Vector3::Angle(GetInterpolatedNormal(x, z), Vector3::up);
}

void TerrainData::SetAlphamapResolution(int resolution) {
    int r = std::clamp(resolution, 1, 4096);
    ResizeAlphamaps(r, r, alphamapLayers());
}

// Weights are stored cell by cell with the layers side by side. Each cell starts fully in layer 0,
// so two layers begin as 1, 0, 1, 0 and so on.
void TerrainData::ResizeAlphamaps(int width, int height, int layers) {
    alphaWidth_ = width;
    alphaHeight_ = height;
    alpha_.assign(static_cast<size_t>(width) * height * std::max(layers, 0), 0.0f);
    if (layers > 0)
        for (size_t i = 0; i < alpha_.size(); i += layers) alpha_[i] = 1.0f;
    ++alphaVersion_;
}

void TerrainData::SetSplatPrototypes(std::vector<SplatPrototype> layers) {
    // Counted before the move, which takes the contents out of the parameter.
    int count = static_cast<int>(layers.size());
    splatPrototypes_ = std::move(layers);
    ResizeAlphamaps(alphaWidth_, alphaHeight_, count);
}

float TerrainData::GetAlphamapWeight(int x, int y, int layer) const {
    int layers = alphamapLayers();
    if (layer < 0 || layer >= layers) return 0.0f;
    x = std::clamp(x, 0, alphaWidth_ - 1);
    y = std::clamp(y, 0, alphaHeight_ - 1);
    // With width 2 and two layers, cell (1, 0) and layer 1 give (0 * 2 + 1) * 2 + 1 = 3.
    return alpha_[(static_cast<size_t>(y) * alphaWidth_ + x) * layers + layer];
}

TerrainData::Alphamaps TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    Alphamaps out;
    int layers = alphamapLayers();
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, alphaWidth_), y1 = std::min(y + height, alphaHeight_);
    for (int row = y0; row < y1; ++row) {
        std::vector<std::vector<float>> line;
        for (int col = x0; col < x1; ++col) {
            std::vector<float> cell(layers);
            for (int l = 0; l < layers; ++l) cell[l] = GetAlphamapWeight(col, row, l);
            line.push_back(std::move(cell));
        }
        out.push_back(std::move(line));
    }
    return out;
}

void TerrainData::SetAlphamaps(int x, int y, const Alphamaps& maps) {
    int layers = alphamapLayers();
    for (size_t r = 0; r < maps.size(); ++r) {
        int row = y + static_cast<int>(r);
        if (row < 0 || row >= alphaHeight_) continue;
        for (size_t c = 0; c < maps[r].size(); ++c) {
            int col = x + static_cast<int>(c);
            if (col < 0 || col >= alphaWidth_) continue;
            float* cell = &alpha_[(static_cast<size_t>(row) * alphaWidth_ + col) * layers];
            // Surplus input layers are ignored, and layers the input lacks keep their old weight.
            // Weights are clamped one by one and not scaled to add up to 1.
            for (int l = 0; l < layers && l < static_cast<int>(maps[r][c].size()); ++l)
                cell[l] = Clean01(maps[r][c][l]);
        }
    }
    ++alphaVersion_;
}

REGISTER_STRUCT(SplatPrototype) {
    FIELDS(texture, tileSize, tileOffset);
}

REGISTER_CLASS(TerrainData, Object) {}
