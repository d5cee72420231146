/*
 * Tests SamplePosition and CalculatePath on small meshes baked from triangles rather than from
 * scenes. NavMeshTest takes its engine and world from NavFixture, so a test starts without a mesh
 * and bakes what it needs, either the floor with the box or ground patches of its own. Sampling
 * runs as a parameterised suite; the other tests cover a missing mesh, detours, unreachable goals
 * and area masks.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/NavigationTestSupport.h"

namespace {

class NavMeshTest : public ::testing::Test, public NavFixture {};

TEST_F(NavMeshTest, QueriesFailWithoutAMesh) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, hit, 10, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    // A failed query still writes the position, so a caller that ignores the result gets infinity
    // and not a believable point.
    EXPECT_TRUE(std::isinf(hit.position.x));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3::zero, Vector3::one, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

struct SampleCase {
    const char* name;
    Vector3 source;
    float maxDistance;
    bool found;
};

// GoogleTest finds this overload by argument type and uses it to describe a failing case.
void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name << ": from (" << c.source.x << ", " << c.source.y << ", " << c.source.z << ") within "
        << c.maxDistance << (c.found ? ", found" : ", not found");
}

class NavMeshSample : public NavMeshTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(NavMeshSample, FindsTheNearestPointWithinReach) {
    ASSERT_TRUE(BakeFloor());
    NavMeshHit hit;
    const auto& c = GetParam();
    EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) return;
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_NEAR(hit.distance, (hit.position - c.source).magnitude(), 1e-4f);
}

// The box covers x from -2 to 2 and z from -4 to 4, so from its centre the floor is at least 2 m
// away: a reach of 0.5 misses it and 3.5 finds it. The floor ends at x = 10, which is 20 m short
// of the point at 30.
INSTANTIATE_TEST_SUITE_P(Points, NavMeshSample,
                         ::testing::Values(SampleCase{"OnTheFloor", Vector3(5, 0, 5), 0.5f, true},
                                           SampleCase{"Above", Vector3(5, 1.5f, 5), 2.0f, true},
                                           SampleCase{"TooHigh", Vector3(5, 3.0f, 5), 2.0f, false},
                                           SampleCase{"InsideTheBox", Vector3(0, 0, 0), 0.5f, false},
                                           SampleCase{"BesideTheBox", Vector3(0, 0, 0), 3.5f, true},
                                           SampleCase{"OffTheFloor", Vector3(30, 0, 0), 5.0f, false},
                                           SampleCase{"NegativeReach", Vector3(5, 0, 5), -1.0f, false},
                                           SampleCase{"NotANumber", Vector3(NAN, 0, 0), 5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshTest, PathGoesAroundTheObstacle) {
    ASSERT_TRUE(BakeFloor());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -6.0f, 0.05f);
    EXPECT_NEAR(path.corners().back().x, 6.0f, 0.05f);
    // The straight line is 12 m. Going round a box corner at (-2, 4) and (2, 4) takes about 5.7 +
    // 4 + 5.7 = 15.3 m, so 13 tells a detour from a cut through the box.
    EXPECT_GT(path.Length(), 13.0f);
    for (size_t i = 1; i + 1 < path.corners().size(); ++i)
        EXPECT_GE(std::fabs(path.corners()[i].z), 4.0f) << "turns happen beside the box";
}

TEST_F(NavMeshTest, UnreachableGoalGivesAPartialPath) {
    NavMeshBuildInput input;
    input.AddGround(Vector3(-6, 0, 0), 8, 8);
    input.AddGround(Vector3(6, 0, 0), 8, 8);  // an island 4 m away
    ASSERT_TRUE(world.Bake(input, FastSettings()));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The first patch ends at x = -2, so the last corner must still lie on it.
    EXPECT_LT(path.corners().back().x, -1.0f);
}

TEST_F(NavMeshTest, AreaMaskFiltersQueries) {
    NavMeshBuildInput input;
    input.AddGround(Vector3(-5, 0, 0), 10, 10, 0);
    input.AddGround(Vector3(5, 0, 0), 10, 10, 3);
    ASSERT_TRUE(world.Bake(input, FastSettings()));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(5, 0, 0), hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    // Area 3 begins at x = 0, and a reach of 0.5 from x = 5 cannot get back to area 0.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 0, 0), hit, 0.5f, 1 << 0));
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-5, 0, 0), hit, 0.5f, 1 << 0));
    EXPECT_EQ(hit.mask, 1 << 0);
}

}  // namespace
