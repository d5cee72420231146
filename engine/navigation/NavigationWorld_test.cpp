/*
 * Bakes small synthetic levels into a navigation mesh and checks the bake record, the point and
 * path queries, and agents walking to a destination. Levels are made of ground rectangles and
 * boxes, then given to the fixture's world, whose last bake record tells whether the cache served
 * the mesh. The cache tests depend on the order of bakes, since the first must leave the file that
 * a later one reads or finds damaged. The two long walks step the simulation until the agent has
 * no path left, then measure how far from its goal it stopped.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/services/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class NavigationWorldTest : public ::testing::Test, public NavFixture {};

TEST_F(NavigationWorldTest, BakeWritesTheCacheAndTheSecondBakeReadsIt) {
    ASSERT_TRUE(BakeFloor());
    // The copy matters: lastBake() returns a reference to the world's own record, so holding that
    // reference would compare the second bake with itself.
    const auto first = world.lastBake();
    EXPECT_FALSE(first.fromCache);
    EXPECT_GT(first.polygons, 0);
    EXPECT_TRUE(fs::exists(first.cachePath));
    EXPECT_EQ(fs::path(first.cachePath).parent_path(), folder.path() / "navcache");

    ASSERT_TRUE(BakeFloor());
    const auto second = world.lastBake();
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.hash, first.hash);
    EXPECT_EQ(second.polygons, first.polygons);
    EXPECT_EQ(second.tiles, first.tiles);
}

TEST_F(NavigationWorldTest, DifferentInputOrSettingsMissTheCache) {
    ASSERT_TRUE(BakeFloor());
    const uint64_t base = world.lastBake().hash;
    NavMeshSettings wider = FastSettings();
    wider.agentRadius = 1.0f;
    ASSERT_TRUE(world.Bake(FloorWithBox(), wider));
    EXPECT_FALSE(world.lastBake().fromCache);
    EXPECT_NE(world.lastBake().hash, base);
    NavMeshBuildInput moved = FloorWithBox();
    moved.AddBox(Matrix4x4::identity, Vector3(6, 1, 6), Vector3(1, 2, 1), NavMeshBuildInput::kObstacle);
    ASSERT_TRUE(world.Bake(moved, FastSettings()));
    EXPECT_FALSE(world.lastBake().fromCache);
}

// Ways a cache file gets damaged on disk.
struct Damage {
    // Also becomes the suffix of the generated test name, so it must be unique and free of spaces
    // and punctuation.
    const char* name;
    void (*apply)(const fs::path&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Damage.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name << " cache file";
}

class NavigationCacheDamage : public NavigationWorldTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(NavigationCacheDamage, IsRebuiltWithOneWarning) {
    ASSERT_TRUE(BakeFloor());
    const auto good = world.lastBake();
    GetParam().apply(good.cachePath);
    // Capturing starts after the first bake and the damage, so the count of one covers the rebuild
    // alone.
    LogCapture log;
    ASSERT_TRUE(BakeFloor());
    EXPECT_FALSE(world.lastBake().fromCache);
    EXPECT_EQ(world.lastBake().polygons, good.polygons);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "damaged"));
    // The rebuilt file is whole again.
    ASSERT_TRUE(BakeFloor());
    EXPECT_TRUE(world.lastBake().fromCache);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NavigationCacheDamage,
    ::testing::Values(
        Damage{"Truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        Damage{"Empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
        Damage{"FlippedByte",
               [](const fs::path& p) {
                   // Opening with both in and out keeps the existing content; out alone would
                   // truncate the file. The size stays the same, so unlike the truncated case only
                   // the content can give the damage away.
                   std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                   f.seekp(static_cast<std::streamoff>(fs::file_size(p) / 2));
                   f.put('\x5a');
               }},
        Damage{"Garbage",
               [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "not a navigation mesh"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationWorldTest, CacheCanBeSwitchedOff) {
    world.SetCacheEnabled(false);
    ASSERT_TRUE(BakeFloor());
    EXPECT_TRUE(world.lastBake().cachePath.empty());
    EXPECT_FALSE(fs::exists(folder.path() / "navcache"));
}

TEST_F(NavigationWorldTest, NothingWalkableMeansNoMesh) {
    NavMeshBuildInput input;
    input.AddBox(Matrix4x4::identity, Vector3(0, 1, 0), Vector3(4, 2, 4), NavMeshBuildInput::kObstacle);
    EXPECT_FALSE(world.Bake(input, FastSettings()));
    EXPECT_FALSE(world.hasMesh());
    EXPECT_FALSE(NavMesh::hasMesh());
}

TEST_F(NavigationWorldTest, ObstacleCoveringTheWholeFloorLeavesNoMesh) {
    NavMeshBuildInput input;
    input.AddGround(Vector3::zero, 10, 10);
    // The box overhangs the 10 m floor by 1 m on each side and stands directly on it (y 0 to 2),
    // so ground exists but none of it stays free.
    input.AddBox(Matrix4x4::identity, Vector3(0, 1, 0), Vector3(12, 2, 12), NavMeshBuildInput::kObstacle);
    EXPECT_FALSE(world.Bake(input, FastSettings()));
}

TEST_F(NavigationWorldTest, SteepAndLowPlacesAreNotWalkable) {
    NavMeshBuildInput input;
    input.AddGround(Vector3::zero, 20, 20);
    // A 60° ramp on the west side.
    Matrix4x4 ramp = Matrix4x4::TRS(Vector3(-6, 2, 0), Quaternion::Euler(0, 0, 60), Vector3::one);
    // No obstacle flag here, so the slope has to rule the ramp out. Its centre is 2 m above the
    // floor, and the 0.3 m search below cannot find the floor instead.
    input.AddBox(ramp, Vector3::zero, Vector3(6, 0.1f, 4), 0);
    // A slab 1 m above the floor in the east: the agent (2 m) does not fit under it.
    input.AddBox(Matrix4x4::identity, Vector3(6, 1.1f, 0), Vector3(4, 0.2f, 4), NavMeshBuildInput::kObstacle);
    ASSERT_TRUE(world.Bake(input, FastSettings()));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-6, 2, 0), hit, 0.3f, NavMesh::AllAreas)) << "steep ramp";
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(6, 0, 0), hit, 0.3f, NavMesh::AllAreas)) << "under the slab";
    // Open floor as the counter-check: the two misses above mean little unless the same search
    // range succeeds somewhere.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 8), hit, 0.3f, NavMesh::AllAreas));
}

TEST(NavMeshSettingsTest, ReadsTheSceneSectionAndRejectsBadValues) {
    LogCapture log;
    auto s = NavMeshSettings::FromJson(nlohmann::json::parse(
        R"({"agentRadius": 0.3, "agentHeight": -1, "cellSize": "big", "tileSize": 64, "agentSlope": 30})"));
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(s.agentHeight, NavMeshSettings().agentHeight);
    EXPECT_FLOAT_EQ(s.cellSize, NavMeshSettings().cellSize);
    EXPECT_EQ(s.tileSize, 64);
    EXPECT_FLOAT_EQ(s.agentSlope, 30.0f);
    // One warning each for the negative height and the text given as cell size; the three valid
    // values load without any.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 2u);
    EXPECT_FLOAT_EQ(NavMeshSettings::FromJson(nlohmann::json()).agentRadius, 0.5f);
}

// A city of square blocks on a large floor, as the benchmark bakes it.
NavMeshBuildInput CityGrid(float size, float block, float street) {
    NavMeshBuildInput input;
    input.AddGround(Vector3::zero, size, size);
    const float pitch = block + street;
    const int count = static_cast<int>(size / pitch);
    // The first block begins one street in from the edge. With size 160, block 12 and street 8 the
    // pitch is 20, giving 8 blocks per axis centred from -66 to 74. Streets are then centred at
    // -76, -56 and so on up to 64, which is where the long walk starts and ends.
    const float start = -size * 0.5f + street + block * 0.5f;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            input.AddBox(Matrix4x4::identity, Vector3(start + i * pitch, 5, start + j * pitch),
                         Vector3(block, 10, block), NavMeshBuildInput::kObstacle);
    return input;
}

TEST_F(NavigationWorldTest, LongWalkAcrossAGridCityArrives) {
    NavMeshSettings s;
    s.cellSize = 0.4f;
    s.tileSize = 64;
    ASSERT_TRUE(world.Bake(CityGrid(160.0f, 12.0f, 8.0f), s));
    EXPECT_GT(world.lastBake().tiles, 20);
    const Vector3 from(-76, 0, -76), to(64, 0, 64);  // both in streets, ~200 m apart
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    NavMeshAgent* agent = Agent(from);
    agent->speed = 8.0f;
    agent->acceleration = 20.0f;
    ASSERT_TRUE(agent->SetDestination(to));
    // Both conditions are needed, because an agent whose path is still being computed may not have
    // one yet and would look finished.
    StepUntil([&] { return !agent->hasPath() && !agent->pathPending(); }, 60 * 120);
    Vector3 p = agent->transform()->position();
    EXPECT_LT(Vector3(p.x - to.x, 0, p.z - to.z).magnitude(), 0.5f);
}

// Walls across a square floor with a gap at alternate ends: the way through zig-zags for kilometres.
NavMeshBuildInput Serpentine(int walls, float size, float lane) {
    NavMeshBuildInput input;
    input.AddGround(Vector3::zero, size, size);
    const float gap = 4.0f;
    for (int k = 1; k <= walls; ++k) {
        float z = -size * 0.5f + k * lane;
        // Each wall is one gap shorter than the floor and shifted by half a gap, so it touches one
        // edge and leaves the opening at the other. With size 128, odd walls span x -64 to 60 and
        // open in the east, even ones span -60 to 64 and open in the west.
        float shift = (k % 2 ? -gap : gap) * 0.5f;
        input.AddBox(Matrix4x4::identity, Vector3(shift, 1.5f, z), Vector3(size - gap, 3, 1),
                     NavMeshBuildInput::kObstacle);
    }
    return input;
}

TEST_F(NavigationWorldTest, DestinationBeyondTheCrowdsPathLimitIsStillReached) {
    NavMeshSettings s;
    s.cellSize = 0.4f;
    s.tileSize = 16;  // small tiles: many polygons along the way
    ASSERT_TRUE(world.Bake(Serpentine(19, 128.0f, 6.4f), s));
    // Lane 6.4 puts the 19 walls at z -57.6 to 57.6, so these points lie outside the first and
    // last wall and the route must pass every gap.
    const Vector3 from(-60, 0, -61), to(-60, 0, 61);
    std::vector<dtPolyRef> polys(8192);
    int count = 0;
    unsigned int a = 0, b = 0;
    Vector3 pa, pb;
    ASSERT_TRUE(world.FindNearest(from, Vector3(2, 3, 2), -1, a, pa));
    ASSERT_TRUE(world.FindNearest(to, Vector3(2, 3, 2), -1, b, pb));
    world.query()->findPath(a, b, &pa.x, &pb.x, &world.FilterFor(-1), polys.data(), &count, 8192);
    // Guards the premise: a shorter route would fit in a single crowd path, and the walk would
    // pass without ever planning a further leg. A failed search leaves the count at 0 and stops
    // here too.
    ASSERT_GT(count, 256) << "the way must be longer than one crowd path";

    NavMeshAgent* agent = Agent(from);
    agent->speed = 20.0f;
    agent->acceleration = 60.0f;
    ASSERT_TRUE(agent->SetDestination(to));
    StepUntil([&] { return !agent->hasPath() && !agent->pathPending(); }, 60 * 400);
    Vector3 p = agent->transform()->position();
    EXPECT_LT(Vector3(p.x - to.x, 0, p.z - to.z).magnitude(), 0.5f);
}

}  // namespace
