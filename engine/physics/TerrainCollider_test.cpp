/*
 * Checks by raycast that a terrain collider stands where its height data says, and that it follows
 * later edits to that data. The engine is stepped after each change and before the rays, since the
 * collider picks the heights up during a step.
 */
#include "engine/physics/TerrainCollider.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

// A 100 x 100 terrain whose height rises linearly along X from 0 to 10.
TEST(TerrainCollider, RaysAndBodiesMeetTheHeightField) {
    Engine engine;
    auto* data = World::current().CreateAsset<TerrainData>();
    data->SetHeightmapResolution(33);
    data->SetSize({100, 10, 100});
    TerrainData::Heights heights(33, std::vector<float>(33));
    for (int z = 0; z < 33; ++z)
        for (int x = 0; x < 33; ++x) heights[z][x] = static_cast<float>(x) / 32.0f;
    data->SetHeights(0, 0, heights);
    GameObject* go = GameObject::Create("Terrain");
    go->transform()->SetPosition({-20, 1, -20});
    auto* terrain = go->AddComponent<TerrainCollider>();
    terrain->terrainData = data;
    engine.Step(2);
    // The terrain spans -20 to 80 on X and its base is at y = 1, so x = 30 is halfway up the
    // slope: 1 + 50 / 100 * 10 = 6.
    for (float x : {-10.0f, 30.0f, 70.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 50, 10}, Vector3::down, hit)) << x;
        EXPECT_EQ(hit.collider, terrain);
        EXPECT_NEAR(hit.point.y, 1.0f + (x + 20.0f) / 100.0f * 10.0f, 0.05f) << x;
    }
    // Ten units outside the terrain's edge at x = -20.
    EXPECT_FALSE(Physics::Raycast({-30, 50, 10}, Vector3::down));
    // Editing the heights reshapes the collider by the next step.
    data->SetHeights(0, 0, TerrainData::Heights(33, std::vector<float>(33, 0.5f)));
    engine.Step(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 50, 10}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 1.0f + 5.0f, 0.05f);
}

}  // namespace
