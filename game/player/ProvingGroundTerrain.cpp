// The proving ground's terrain patch: a low hill with two ground layers, grass and a dirt track, so
// that step sounds change with the dominant layer. Built in code for the scene that names it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/terrain/TerrainData.h"

namespace {

// An odd number of samples puts one exactly on the centre: sample 16 of 0 to 32 gives 16 / 32 -
// 0.5 = 0, the top of the hill.
constexpr int kHeightResolution = 33;
constexpr int kSplatResolution = 32;
constexpr float kDefaultSize = 24.0f;
constexpr float kDefaultHillHeight = 1.5f;

// The pixel list must have one colour for each of the 4 x 4 = 16 pixels.
Texture2D* SolidTexture(const Color& color) {
    Texture2D* texture = World::current().CreateAsset<Texture2D>(4, 4);
    texture->SetPixels(std::vector<Color>(16, color));
    texture->Apply();
    return texture;
}

// Takes the array as a whole or not at all: a wrong length or one entry that is not a number gives
// the fallback. The types are checked first because get<float>() throws on a value of the wrong
// type.
Vector3 ReadVector(const nlohmann::json& params, const char* key, const Vector3& fallback) {
    auto it = params.find(key);
    if (it == params.end() || !it->is_array() || it->size() != 3) return fallback;
    for (const auto& v : *it)
        if (!v.is_number()) return fallback;
    return Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

std::string ReadString(const nlohmann::json& params, const char* key, const char* fallback) {
    auto it = params.find(key);
    return it != params.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Accepts integers as well as fractions, so 24 and 24.0 read the same; a number written as a
// string gives the fallback.
float ReadNumber(const nlohmann::json& params, const char* key, float fallback) {
    auto it = params.find(key);
    return it != params.end() && it->is_number() ? it->get<float>() : fallback;
}

// Makes the height grid first and then the layer weights. Each resolution is set before the array
// of that size is handed over, and the two must agree.
TerrainData* BuildData(float size, float hillHeight) {
    TerrainData* data = World::current().CreateAsset<TerrainData>();
    data->SetHeightmapResolution(kHeightResolution);
    // The lower bound keeps the vertical size above zero, so a hill height of zero or less gives
    // an almost flat patch.
    data->SetSize(Vector3(size, std::max(hillHeight, 0.01f), size));
    TerrainData::Heights heights(kHeightResolution, std::vector<float>(kHeightResolution, 0.0f));
    for (int z = 0; z < kHeightResolution; ++z)
        for (int x = 0; x < kHeightResolution; ++x) {
            const float u = static_cast<float>(x) / (kHeightResolution - 1) - 0.5f;
            const float v = static_cast<float>(z) / (kHeightResolution - 1) - 0.5f;
            // A round hill that meets the flat ground at the patch's edges.
            const float d = std::min(1.0f, std::sqrt(u * u + v * v) * 2.0f);
            // The centre (d = 0) gives 1, halfway out (d = 0.5) gives 0.5 and the edge (d = 1)
            // gives 0. In the corners d would reach about 1.41; without the limit of 1 the cosine
            // would climb again there.
            heights[z][x] = 0.5f + 0.5f * std::cos(d * Mathf::PI);
        }
    data->SetHeights(0, 0, heights);
    SplatPrototype grass, dirt;
    grass.texture = SolidTexture(Color(0.30f, 0.52f, 0.22f, 1.0f));
    dirt.texture = SolidTexture(Color(0.50f, 0.38f, 0.24f, 1.0f));
    // The order here fixes the last index of the weight maps below: 0 is grass, 1 is dirt.
    data->SetSplatPrototypes({grass, dirt});
    data->SetAlphamapResolution(kSplatResolution);
    TerrainData::Alphamaps maps(
        kSplatResolution, std::vector<std::vector<float>>(kSplatResolution, std::vector<float>(2, 0.0f)));
    for (int y = 0; y < kSplatResolution; ++y)
        for (int x = 0; x < kSplatResolution; ++x) {
            // A dirt track across the middle of the patch, grass elsewhere.
            const float across = std::fabs(static_cast<float>(x) / (kSplatResolution - 1) - 0.5f);
            // Depends on x alone, so the track runs the full length of the patch. Columns 12 to 19
            // are pure dirt, 10, 11, 20 and 21 are half and half, and the rest is grass: x = 20
            // gives 20 / 31 - 0.5 = 0.145, hence 0.5.
            const float dirt = across < 0.12f ? 1.0f : (across < 0.18f ? 0.5f : 0.0f);
            // The two weights of a cell add up to 1.
            maps[y][x][0] = 1.0f - dirt;
            maps[y][x][1] = dirt;
        }
    data->SetAlphamaps(0, 0, maps);
    return data;
}

// Initialising this constant is what registers the generator. Nothing reads the constant
// afterwards, hence the maybe_unused.
[[maybe_unused]] const bool kRegistered = SceneGenerators::Register(
    "ProvingTerrain", [](const nlohmann::json& params, std::vector<GameObject*>& roots) {
        const float size = ReadNumber(params, "size", kDefaultSize);
        // A size of zero or less is replaced by the default, while the hill height is limited
        // inside BuildData.
        TerrainData* data = BuildData(size > 0.0f ? size : kDefaultSize,
                                      ReadNumber(params, "hillHeight", kDefaultHillHeight));
        GameObject* go = GameObject::Create(ReadString(params, "name", "Terrain"));
        go->SetTag(ReadString(params, "tag", "Dirt"));
        go->transform()->SetPosition(ReadVector(params, "position", Vector3::zero));
        // The drawn terrain and the collider point to the same data, so both work from one set of
        // heights and layers.
        go->AddComponent<Terrain>()->terrainData = data;
        go->AddComponent<TerrainCollider>()->terrainData = data;
        roots.push_back(go);
    });

}  // namespace
