/*
 * Checks terrain heights through the public calls of `TerrainData`: one case compares slope and
 * normal with a plane worked out by hand, the other feeds in bad values and watches the version
 * counter.
 */
#include "engine/terrain/TerrainData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/services/LogCapture.h"

namespace {

class TerrainDataTest : public ::testing::Test {
  protected:
    Engine engine;
    // Declared after `engine`, so the engine exists by the time the current world is asked for the
    // asset.
    TerrainData* data = World::current().CreateAsset<TerrainData>();
};

// A ramp along X: the normal and the steepness are those of the plane it samples.
TEST_F(TerrainDataTest, NormalAndSteepnessFollowARamp) {
    data->SetHeightmapResolution(9);
    data->SetSize({40, 10, 40});
    TerrainData::Heights ramp(9, std::vector<float>(9));
    for (auto& row : ramp)
        for (int x = 0; x < 9; ++x) row[x] = static_cast<float>(x) / 8.0f;
    // Nine samples rise from 0 to 1, which is 10 units of height over 40 units of width, the same
    // in every row.
    data->SetHeights(0, 0, ramp);
    // atan(10 / 40) is about 14.04 degrees.
    const float slope = std::atan2(10.0f, 40.0f) * Mathf::Rad2Deg;
    for (float u : {0.25f, 0.5f, 0.75f}) {
        EXPECT_NEAR(data->GetSteepness(u, 0.5f), slope, 0.01f) << u;
        Vector3 n = data->GetInterpolatedNormal(u, 0.5f);
        // The normal leans against the climb, so its x is negative, about -0.243; nothing changes
        // along z.
        EXPECT_NEAR(n.x, -std::sin(slope * Mathf::Deg2Rad), 1e-4f) << u;
        EXPECT_NEAR(n.z, 0.0f, 1e-5f) << u;
        // At u = 0.25 the point lies on sample 2 of 0..8, whose stored 0.25 gives a height of 2.5.
        EXPECT_NEAR(data->GetInterpolatedHeight(u, 0.5f), 10.0f * u, 1e-4f) << u;
    }
}

// Colliders and meshes rebuild when the version moves, so every height edit must move it.
TEST_F(TerrainDataTest, HeightEditsMoveTheVersionAndBadInputIsCleaned) {
    LogCapture capture;
    uint64_t version = data->heightsVersion();
    data->SetHeights(0, 0, {{NAN, 2.0f}});
    EXPECT_GT(data->heightsVersion(), version);
    // NaN is stored as 0, and the 2 beside it is clamped to 1, which is the full height of 30.
    EXPECT_EQ(data->GetHeight(0, 0), 0.0f);
    EXPECT_EQ(data->GetHeight(1, 0), data->size().y);
    // Read again so that the next comparison covers only the two refused sizes.
    version = data->heightsVersion();
    data->SetSize({NAN, 5, 10});
    data->SetSize({10, -1, 10});
    EXPECT_EQ(data->heightsVersion(), version) << "refused sizes change nothing";
    EXPECT_EQ(data->size(), Vector3(100, 30, 100));
    data->SetHeightmapResolution(1);
    // A resolution of 1 is raised to the minimum of 2, and this counts as a height change.
    EXPECT_EQ(data->heightmapResolution(), 2);
    EXPECT_GT(data->heightsVersion(), version);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 3u);
}

}  // namespace
