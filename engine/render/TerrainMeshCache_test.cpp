/*
 * Checks the cached terrain mesh against a small map of 3 by 3 samples: its shape, its reuse while
 * the data is unchanged and its vertex colours. Tests edit the data directly and then ask the
 * cache for the mesh, since that request is what triggers a rebuild.
 */
#include "engine/render/TerrainMeshCache.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"

namespace {

class TerrainMeshCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = World::current().CreateAsset<TerrainData>();
        data->SetHeightmapResolution(3);
        // Three samples over 20 units put the vertices 10 apart, and a full height of 1 stands for
        // 10 units.
        data->SetSize({20, 10, 20});
        terrain = GameObject::Create("Ground")->AddComponent<Terrain>();
        terrain->terrainData = data;
    }

    static Texture2D* Solid(const Color& c) {
        Texture2D* t = World::current().CreateAsset<Texture2D>(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) t->SetPixel(x, y, c);
        return t;
    }

    Engine engine;
    TerrainMeshCache cache{World::current()};
    TerrainData* data = nullptr;
    Terrain* terrain = nullptr;
};

TEST_F(TerrainMeshCacheTest, GridFollowsTheHeightMap) {
    // Outer rows run along z and inner values along x, so the centre is vertex 1 * 3 + 1 = 4 and
    // the far corner is vertex 8.
    data->SetHeights(0, 0, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}});
    Mesh* mesh = cache.MeshFor(*terrain, *data);
    ASSERT_EQ(mesh->vertexCount(), 9);
    EXPECT_EQ(mesh->triangles().size(), 2u * 2u * 6u);
    const std::vector<Vector3>& v = mesh->vertices();
    EXPECT_EQ(v[4], Vector3(10, 5, 10)) << "the centre sample, half height";
    EXPECT_EQ(v[8], Vector3(20, 10, 20)) << "the far corner, full height";
}

TEST_F(TerrainMeshCacheTest, RebuildsOnlyWhenTheDataChanges) {
    Mesh* mesh = cache.MeshFor(*terrain, *data);
    uint64_t version = mesh->version();
    EXPECT_EQ(cache.MeshFor(*terrain, *data), mesh);
    EXPECT_EQ(mesh->version(), version) << "unchanged data keeps the mesh as it is";
    data->SetHeights(1, 1, {{1.0f}});
    EXPECT_EQ(cache.MeshFor(*terrain, *data), mesh);
    // The pointer stays the same across a rebuild, so only the mesh's version shows that it was
    // refilled.
    EXPECT_NE(mesh->version(), version);
    EXPECT_FLOAT_EQ(mesh->vertices()[4].y, 10.0f);
}

TEST_F(TerrainMeshCacheTest, VerticesTakeTheColourOfTheirSplatLayers) {
    SplatPrototype red, blue;
    red.texture = Solid(Color::red);
    blue.texture = Solid(Color::blue);
    data->SetSplatPrototypes({red, blue});
    // Must come before the weights are set, because resizing resets them to the first layer.
    data->SetAlphamapResolution(2);
    // Left column all red, right column all blue.
    data->SetAlphamaps(0, 0, {{{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}});
    Mesh* mesh = cache.MeshFor(*terrain, *data);
    const std::vector<Color>& c = mesh->colors();
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0], Color::red);
    // Vertex 2 has fx = 1, which gives alphamap column 2 and is clamped to column 1, the blue one.
    EXPECT_EQ(c[2], Color::blue);
}

}  // namespace
