/*
 * Turns a terrain's height map into a coloured grid mesh and keeps one such mesh per terrain.
 * MeshFor compares the stored data reference and version with the current ones and runs
 * BuildTerrainMesh only when they differ. The builder samples heights, normals and splat weights
 * at each grid point and blends the layers' average colours into vertex colours. A rebuild refills
 * the existing mesh, so a pointer returned earlier stays current.
 */
#include "engine/render/TerrainMeshCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"

namespace {

// Height maps finer than this are drawn from a sample of their heights.
constexpr int kMaxGridResolution = 257;
// Layer textures are averaged from this many samples per side.
constexpr int kColorSamples = 4;
const Color kUntexturedLayer(0.5f, 0.5f, 0.5f, 1.0f);
const Color kBareGround(0.45f, 0.5f, 0.35f, 1.0f);

// The average colour of a splat layer's texture, for tinting terrain vertices.
Color LayerColor(const SplatPrototype& layer) {
    Texture2D* t = layer.texture.get();
    if (!t) return kUntexturedLayer;
    Color sum(0, 0, 0, 0);
    const int n = kColorSamples;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The half offset samples the middle of each of the 4 by 4 squares: 0.125, 0.375,
            // 0.625 and 0.875.
            Color c = t->GetPixelBilinear((x + 0.5f) / n, (y + 0.5f) / n);
            sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, 1.0f);
        }
    return Color(sum.r / (n * n), sum.g / (n * n), sum.b / (n * n), 1.0f);
}

void BuildTerrainMesh(const TerrainData& data, Mesh& mesh) {
    // The grid still spans the whole terrain when capped. A map of 513 samples is then read at
    // every second one, as 512 / 256 = 2.
    int res = std::min(data.heightmapResolution(), kMaxGridResolution);
    Vector3 size = data.size();
    std::vector<Color> layerColors;
    for (const SplatPrototype& l : data.splatPrototypes()) layerColors.push_back(LayerColor(l));
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> tris;
    for (int z = 0; z < res; ++z)
        for (int x = 0; x < res; ++x) {
            float fx = static_cast<float>(x) / (res - 1), fz = static_cast<float>(z) / (res - 1);
            v.emplace_back(fx * size.x, data.GetInterpolatedHeight(fx, fz), fz * size.z);
            n.push_back(data.GetInterpolatedNormal(fx, fz));
            uv.emplace_back(fx, fz);
            // With layers the colour starts at black and gathers each layer's share, so weights
            // that add up to less than 1 darken the vertex.
            Color c = layerColors.empty() ? kBareGround : Color(0, 0, 0, 1);
            int ax = std::clamp(static_cast<int>(fx * data.alphamapWidth()), 0, data.alphamapWidth() - 1);
            int ay = std::clamp(static_cast<int>(fz * data.alphamapHeight()), 0, data.alphamapHeight() - 1);
            for (size_t l = 0; l < layerColors.size(); ++l) {
                float w = data.GetAlphamapWeight(ax, ay, static_cast<int>(l));
                c = Color(c.r + layerColors[l].r * w, c.g + layerColors[l].g * w, c.b + layerColors[l].b * w,
                          1.0f);
            }
            colors.push_back(c);
        }
    for (int z = 0; z + 1 < res; ++z)
        for (int x = 0; x + 1 < res; ++x) {
            int a = z * res + x;
            // With res 3, the first cell gives triangles 0, 3, 4 and 0, 4, 1. The last row and
            // column start no cell.
            tris.insert(tris.end(), {a, a + res, a + res + 1, a, a + res + 1, a + 1});
        }
    mesh.Clear();
    mesh.SetVertices(std::move(v));
    mesh.SetNormals(std::move(n));
    mesh.SetUV(std::move(uv));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(tris));
}

}  // namespace

Mesh* TerrainMeshCache::MeshFor(const Terrain& terrain, TerrainData& data) {
    // A terrain seen for the first time gets an empty entry here, whose null mesh forces the build
    // below.
    Entry& e = entries_[terrain.GetInstanceID()];
    // One number that changes whenever either map does.
    uint64_t version = data.heightsVersion() * 1000003u + data.alphamapsVersion();
    // The data object is compared too, because two different ones can have the same version
    // number.
    if (!e.mesh || e.version != version || e.data.get() != &data) {
        if (!e.mesh) e.mesh = world_.CreateAsset<Mesh>();
        BuildTerrainMesh(data, *e.mesh);
        e.version = version;
        e.data = &data;
    }
    return e.mesh.get();
}
