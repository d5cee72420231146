/*
 * Tests how scene colliders become a navigation mesh, from the scene file through the bake to
 * queries and agents. SceneBakeTest writes the street scene into a temporary content folder and
 * starts an engine on it; its tests load that scene or build objects of their own, and probe
 * points with Walkable. The terrain test uses NavFixture instead and calls Collect and Bake
 * itself.
 */
#include "engine/navigation/NavMeshSourceCollector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LogCapture.h"

namespace {

// A street scene as a level designer writes it: a walkable floor with a raised deck on it,
// and things standing about that do or do not cut the mesh.
const char* kStreetScene = R"({
  "settings": {"navigation": {"agentRadius": 0.4, "cellSize": 0.25, "tileSize": 48}},
  "objects": [
    {"id": 1, "name": "Floor", "transform": {"position": [0, -0.1, 0]},
     "components": [{"type": "NavMeshWalkable"}, {"type": "BoxCollider", "fields": {"size": [20, 0.2, 20]}}],
     "children": [
       {"id": 2, "name": "Deck", "transform": {"position": [7, 0.6, 0]},
        "components": [{"type": "BoxCollider", "fields": {"size": [3, 1, 3]}}]}]},
    {"id": 3, "name": "Wall", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [4, 2, 8]}}]},
    {"id": 4, "name": "Zone", "transform": {"position": [-6, 1, -6]},
     "components": [{"type": "BoxCollider", "fields": {"size": [3, 2, 3], "isTrigger": true}}]},
    {"id": 5, "name": "Crate", "transform": {"position": [6, 0.5, -6]},
     "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [3, 1, 3]}}]},
    {"id": 6, "name": "Pillar", "transform": {"position": [-6, 2, 6]},
     "components": [{"type": "CapsuleCollider", "fields": {"radius": 1, "height": 4}}]},
    {"id": 7, "name": "Boulder", "transform": {"position": [6, 1, 6]},
     "components": [{"type": "SphereCollider", "fields": {"radius": 1}}]},
    {"id": 8, "name": "Hidden", "active": false, "transform": {"position": [-6, 1, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2]}}]},
    {"id": 9, "name": "Walker", "transform": {"position": [-8, 0, -8]},
     "components": [{"type": "CapsuleCollider", "fields": {"center": [0, 1, 0]}},
                    {"type": "NavMeshAgent", "fields": {"speed": 5, "obstacleAvoidanceType": "LowQualityObstacleAvoidance"}}]}
  ]
})";

class SceneBakeTest : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so folder_ has already pointed the
    // persistent data path at the temporary folder when the engine starts.
    SceneBakeTest() {
        std::filesystem::create_directories(content_ / "scenes");
        std::ofstream(content_ / "scenes" / "street.json") << kStreetScene;
        EngineOptions options;
        options.contentDir = content_.string();
        engine_ = std::make_unique<Engine>(options);
        world_ = engine_->GetModule<NavigationWorld>();
    }

    // The default reach is kept small so that a probe in the middle of an obstacle does not find
    // the floor beside it.
    bool Walkable(const Vector3& p, float reach = 0.3f) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, reach, NavMesh::AllAreas);
    }

    // The order matters: content_ is built from folder_, and since members are destroyed in
    // reverse, the engine is gone before its folder is deleted.
    NavTestFolder folder_;
    std::filesystem::path content_ = folder_.path() / "content";
    std::unique_ptr<Engine> engine_;
    NavigationWorld* world_ = nullptr;
};

TEST_F(SceneBakeTest, LoadingASceneBakesItsWalkableColliders) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("street"));
    ASSERT_TRUE(world_->hasMesh());
    EXPECT_FLOAT_EQ(world_->settings().agentRadius, 0.4f);
    // The floor box is 0.2 m thick and centred at y = -0.1, so its top, where the probes are, lies
    // at 0.
    EXPECT_TRUE(Walkable(Vector3(-8, 0, 8)));
    EXPECT_FALSE(Walkable(Vector3(0, 0, 0))) << "static box obstacle";
    EXPECT_FALSE(Walkable(Vector3(-6, 0, 6))) << "static capsule obstacle";
    EXPECT_FALSE(Walkable(Vector3(6, 0, 6))) << "static sphere obstacle";
    EXPECT_TRUE(Walkable(Vector3(-6, 0, -6))) << "triggers do not cut the mesh";
    EXPECT_TRUE(Walkable(Vector3(6, 0, -6))) << "bodies do not cut the mesh";
    EXPECT_TRUE(Walkable(Vector3(-6, 0, 0))) << "inactive objects do not cut the mesh";
    EXPECT_TRUE(Walkable(Vector3(-8, 0, -8))) << "an agent's own collider does not cut the mesh";
    NavMeshHit deck;
    // The deck sits 0.6 above a parent at -0.1, so its centre is at 0.5 and its top at 0.5 + 1 / 2
    // = 1.0, which is the height expected below. The probe starts 0.2 m above that.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(7, 1.2f, 0), deck, 0.5f, NavMesh::AllAreas))
        << "children of a walkable object are walkable";
    EXPECT_NEAR(deck.position.y, 1.0f, 0.15f);

    auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(walker->isOnNavMesh()) << "agents enabled by the load are placed once the mesh exists";
    // A straight 16 m along x = -8, past the pillar whose edge is at x = -7. At speed 5 that takes
    // 3.2 s before speeding up and braking are counted.
    EXPECT_TRUE(walker->SetDestination(Vector3(-8, 0, 8)));
    engine_->Step(300);
    EXPECT_LT((walker->transform()->position() - Vector3(-8, 0, 8)).magnitude(), 0.2f) << "brakes in time";
}

TEST_F(SceneBakeTest, SecondLoadOfTheSceneUsesTheCache) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("street"));
    // Kept as a copy, because the next load overwrites lastBake().
    const auto first = world_->lastBake();
    ASSERT_TRUE(first.hasMesh);
    EXPECT_FALSE(first.fromCache);
    ASSERT_TRUE(SceneManager::LoadSceneNow("street"));
    EXPECT_TRUE(world_->lastBake().fromCache);
    // The same file gives the same triangles and settings and therefore the same hash, which is
    // what leads the second load to the file saved by the first.
    EXPECT_EQ(world_->lastBake().hash, first.hash);
    // The mesh read back from disk must still have its hole and still take agents.
    EXPECT_FALSE(Walkable(Vector3(0, 0, 0)));
    EXPECT_TRUE(GameObject::Find("Walker")->GetComponent<NavMeshAgent>()->isOnNavMesh());
}

// Bake stops early when nothing is walkable, so no crowd exists and Place returns before it can
// warn. A scene without navigation is a normal case and must stay quiet.
TEST_F(SceneBakeTest, SceneWithoutWalkableCollidersHasNoMesh) {
    SceneManager::RegisterScene("bare", [] {
        GameObject::Create("Wall")->AddComponent<BoxCollider>()->size = Vector3(4, 2, 4);
        GameObject::Create("Walker")->AddComponent<NavMeshAgent>();
    });
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("bare"));
    EXPECT_FALSE(world_->hasMesh());
    EXPECT_FALSE(GameObject::Find("Walker")->GetComponent<NavMeshAgent>()->isOnNavMesh());
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
}

// Scale has to act before rotation. The other way round, the beam would first turn onto Z and then
// be stretched across X, giving bounds of 4 m in Z and 2 m in X.
TEST_F(SceneBakeTest, ScaledAndRotatedCollidersAreBakedInWorldSpace) {
    NavMeshBuildInput input;
    GameObject* go = GameObject::Create("Beam");
    go->transform()->SetPosition(Vector3(1, 2, 3));
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    go->transform()->SetLocalScale(Vector3(2, 1, 1));
    auto* box = go->AddComponent<BoxCollider>();
    box->size = Vector3(4, 1, 1);  // 8 m long after scaling, along world Z after turning
    ASSERT_TRUE(NavMeshSourceCollector::AddCollider(*box, 0, input));
    EXPECT_NEAR(input.bounds().size().z, 8.0f, 1e-3f);
    EXPECT_NEAR(input.bounds().size().x, 1.0f, 1e-3f);
    EXPECT_NEAR(input.bounds().center().y, 2.0f, 1e-3f);
}

// Terrains are part of the walkable ground: the mesh follows their heights.
TEST(TerrainBake, AWalkableTerrainIsBakedAtItsHeights) {
    NavFixture f;
    auto* data = World::current().CreateAsset<TerrainData>();
    // 17 samples make 16 cells of 2 m each, few enough for the collector to keep every sample.
    data->SetHeightmapResolution(17);
    data->SetSize({32, 4, 32});
    TerrainData::Heights rising(17, std::vector<float>(17));
    for (auto& row : rising)
        for (int x = 0; x < 17; ++x) row[x] = static_cast<float>(x) / 16.0f;  // 4 m up over 32 m of X
    data->SetHeights(0, 0, rising);
    GameObject* go = GameObject::Create("Hill");
    // A terrain extends from its corner, so this centres the 32 m hill on the origin.
    go->transform()->SetPosition({-16, 0, -16});
    go->AddComponent<NavMeshWalkable>();
    go->AddComponent<TerrainCollider>()->terrainData = data;
    NavMeshBuildInput input;
    NavMeshSourceCollector::Collect(input);
    ASSERT_TRUE(f.world.Bake(input, FastSettings()));
    for (float x : {-10.0f, 0.0f, 10.0f}) {
        NavMeshHit hit;
        // The probe starts at y = 10 and needs the long reach to get down to the ground: at x =
        // -10 the surface is at 6 / 32 * 4 = 0.75, which is 9.25 m below.
        ASSERT_TRUE(NavMesh::SamplePosition(Vector3(x, 10, 0), hit, 12.0f, NavMesh::AllAreas)) << x;
        EXPECT_NEAR(hit.position.y, (x + 16.0f) / 32.0f * 4.0f, 0.3f) << x;
    }
}

}  // namespace
