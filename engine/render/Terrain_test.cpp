/*
 * Checks height and texture-layer sampling on a small terrain whose answers can be worked out by
 * hand. SetUp gives the tests one terrain 100 wide, 50 deep and 20 high, with its corner at (10,
 * 5, 10); heights and layers vary along x alone. World positions therefore lose 10 in x and z
 * before they fall on the grid. The tests read through the data asset or the component, some after
 * overwriting part of the maps.
 */
#include "engine/render/Terrain.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class TerrainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = World::current().CreateAsset<TerrainData>();
        data->SetHeightmapResolution(3);
        data->SetSize({100, 20, 50});
        // Rows run along z and entries along x, so the ground climbs from 0 to 1 across the width.
        data->SetHeights(0, 0, {{0, 0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, 1}});
        data->SetSplatPrototypes(std::vector<SplatPrototype>(2));
        data->SetAlphamapResolution(2);
        // Layer 0 on the left column, layer 1 on the right one.
        data->SetAlphamaps(0, 0, {{{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}});
        GameObject* go = GameObject::Create("Terrain");
        go->transform()->SetPosition({10, 5, 10});
        terrain = go->AddComponent<Terrain>();
        terrain->terrainData = data;
    }
    // Constructed with the fixture, before SetUp calls World::current().
    Engine engine;
    TerrainData* data = nullptr;
    Terrain* terrain = nullptr;
};

TEST_F(TerrainTest, HeightsAreWorldUnitsAboveTheTerrain) {
    EXPECT_FLOAT_EQ(data->GetHeight(2, 0), 20.0f);
    EXPECT_FLOAT_EQ(data->GetHeight(7, -3), 20.0f) << "indices clamp to the grid";
    EXPECT_FLOAT_EQ(data->GetInterpolatedHeight(0.25f, 0.5f), 5.0f);
    // 75 of 100 units lies halfway between grid columns 1 and 2: 0.75 times 20 gives 15, and the
    // terrain's own y of 5 makes that 20 in world terms.
    EXPECT_FLOAT_EQ(terrain->SampleHeight({10 + 75, 0, 30}), 15.0f);
    EXPECT_FLOAT_EQ(terrain->SampleWorldHeight({10 + 75, 0, 30}), 20.0f);
    EXPECT_FLOAT_EQ(terrain->SampleHeight({-500, 0, 30}), 0.0f) << "off the terrain reads the nearest edge";
    EXPECT_EQ(Terrain::activeTerrain(), terrain);
}

TEST_F(TerrainTest, SetHeightsClampsAndClips) {
    // Just the first entry lands on the 3 by 3 grid; its 2.0 is held to 1, hence 20.
    data->SetHeights(2, 2, {{2.0f, 7.0f}, {-1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(data->GetHeight(2, 2), 20.0f);
    auto block = data->GetHeights(-1, -1, 10, 10);
    ASSERT_EQ(block.size(), 3u);
    ASSERT_EQ(block[0].size(), 3u);
}

TEST_F(TerrainTest, TextureMixAtCornersAndEdgesStaysInRange) {
    struct Case {
        Vector3 world;
        std::vector<float> mix;
    };
    // The two layer columns meet at world x 60, the origin 10 plus half of 100.
    const Case cases[] = {
        {{10, 0, 10}, {1, 0}},        // near corner
        {{110, 0, 60}, {0, 1}},       // far corner, exactly on the edge
        {{-1000, 0, -1000}, {1, 0}},  // far outside: clamped
        {{5000, 0, 35}, {0, 1}},     {{59.9f, 0, 35}, {1, 0}}, {{60.1f, 0, 35}, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<float> mix = terrain->GetTextureMix(c.world);
        ASSERT_EQ(mix.size(), 2u);
        EXPECT_EQ(mix, c.mix) << c.world.x << ", " << c.world.z;
        for (float w : mix) EXPECT_TRUE(w >= 0.0f && w <= 1.0f);
    }
    EXPECT_EQ(terrain->GetMainTexture({100, 0, 20}), 1);
}

TEST_F(TerrainTest, BrokenInputGivesSaneValues) {
    // The NaN weight is expected to count as 0 and the 3.0 to come down to 1.
    data->SetAlphamaps(0, 0, {{{NAN, 3.0f}}});
    auto mix = terrain->GetTextureMix({10, 0, 10});
    EXPECT_EQ(mix, std::vector<float>({0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(terrain->SampleHeight({NAN, 0, NAN}), 0.0f);
    terrain->terrainData = nullptr;
    EXPECT_TRUE(terrain->GetTextureMix({0, 0, 0}).empty());
    EXPECT_EQ(terrain->SampleHeight({0, 0, 0}), 0.0f);
}

TEST_F(TerrainTest, NewLayersStartOnTheFirstLayer) {
    data->SetSplatPrototypes(std::vector<SplatPrototype>(3));
    EXPECT_EQ(data->alphamapLayers(), 3);
    EXPECT_EQ(terrain->GetTextureMix({50, 0, 30}), std::vector<float>({1, 0, 0}));
}

}  // namespace
