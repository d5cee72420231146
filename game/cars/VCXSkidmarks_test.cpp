// The skid-mark ring: sections, their side points, the quads drawn after the frame, and the wrap.
#include "game/cars/VCXSkidmarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace {

class Skids : public ::testing::Test {
  protected:
    Skids() {
        GameObject* go = GameObject::Create("Skidmarks");
        go->transform()->SetPosition({5, 1, 5});
        marks = go->AddComponent<VCXSkidmarks>();
        engine.Step(1);
    }
    const Mesh& mesh() const { return *marks->GetComponent<MeshFilter>()->sharedMesh; }
    int Quads() const { return mesh().vertexCount() / 4; }
    // A straight trail along +x, `count` sections 0.5 apart, the first darker than the rest.
    void Trail(int count, float firstIntensity = 0.1f) {
        int last = -1;
        for (int i = 0; i < count; ++i)
            last = marks->AddSkidMark({i * 0.5f, 0, 0}, Vector3::up, i == 0 ? firstIntensity : 0.8f, last);
    }
    bool AnyVertexWithAlpha(float a) const {
        for (const Color& c : mesh().colors())
            if (std::abs(c.a - a) < 1e-5f) return true;
        return false;
    }

    Engine engine;
    VCXSkidmarks* marks = nullptr;
};

TEST_F(Skids, TheMeshIsDrawnFromTheWorldOrigin) {
    EXPECT_EQ(marks->transform()->position(), Vector3::zero);
    EXPECT_EQ(marks->skidmarks.size(), 1024u);
}

struct IntensityCase {
    std::string name;
    float given;
    int returned;  // the section's number, or -1 for nothing laid
    float stored;
};

void PrintTo(const IntensityCase& c, std::ostream* os) {
    *os << c.name;
}

class Intensity : public Skids, public ::testing::WithParamInterface<IntensityCase> {};

TEST_P(Intensity, IsCappedAtOneAndANegativeOneLaysNothing) {
    const IntensityCase& c = GetParam();
    marks->AddSkidMark({0, 0, 0}, Vector3::up, 0.5f, -1);
    marks->updated = false;
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0}, Vector3::up, c.given, 0), c.returned);
    EXPECT_EQ(marks->numMarks, c.returned == -1 ? 1 : 2);
    EXPECT_EQ(marks->updated, c.returned != -1);
    EXPECT_FLOAT_EQ(marks->skidmarks[1].intensity, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Skids, Intensity,
                         ::testing::Values(IntensityCase{"AboveOne", 1.7f, 1, 1.0f},
                                           IntensityCase{"Between", 0.4f, 1, 0.4f},
                                           IntensityCase{"Negative", -0.1f, -1, 0.0f}),
                         [](const ::testing::TestParamInfo<IntensityCase>& info) { return info.param.name; });

TEST_F(Skids, TwoSectionsOneApartDrawOneQuadStartingAtTheSecond) {
    const int first = marks->AddSkidMark({0, 0, 0}, Vector3::up, 0.25f, -1);
    marks->AddSkidMark({0, 0, 1}, Vector3::up, 0.75f, first);
    engine.Step(1);
    ASSERT_EQ(Quads(), 1);
    const auto& v = mesh().vertices();
    EXPECT_NEAR(Vector3::Distance(v[0], v[1]), 0.275f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(v[2], v[3]), 0.275f, 1e-5f);
    // The trail's first quad has no length: both its edges lie at the second section, lifted 0.02.
    const Vector3 second(0, 0.02f, 1);
    EXPECT_LT(Vector3::Distance((v[0] + v[1]) * 0.5f, second), 1e-5f);
    EXPECT_LT(Vector3::Distance((v[2] + v[3]) * 0.5f, second), 1e-5f);
    EXPECT_NEAR(std::abs(v[0].x - v[1].x), 0.275f, 1e-5f);  // across the direction of travel
    const auto& c = mesh().colors();
    EXPECT_FLOAT_EQ(c[0].a, 0.25f);
    EXPECT_FLOAT_EQ(c[1].a, 0.25f);
    EXPECT_FLOAT_EQ(c[2].a, 0.75f);
    EXPECT_FLOAT_EQ(c[3].a, 0.75f);
    EXPECT_EQ(c[0].r, 0.0f);
    EXPECT_EQ(mesh().triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
}

TEST_F(Skids, ALongerTrailDrawsQuadsBetweenItsSections) {
    Trail(4);
    engine.Step(1);
    ASSERT_EQ(Quads(), 3);
    const auto& v = mesh().vertices();
    // The third quad runs from the section at x 1 to the one at x 1.5.
    EXPECT_NEAR((v[8].x + v[9].x) * 0.5f, 1.0f, 1e-5f);
    EXPECT_NEAR((v[10].x + v[11].x) * 0.5f, 1.5f, 1e-5f);
    EXPECT_NEAR(std::abs(v[8].z - v[9].z), 0.275f, 1e-5f);
}

TEST_F(Skids, TheMeshIsRebuiltOnlyAfterAFrameWithNewSections) {
    Trail(3);
    engine.Step(1);
    const uint64_t built = mesh().version();
    engine.Step(3);
    EXPECT_EQ(mesh().version(), built);
    EXPECT_FALSE(marks->updated);
}

// A full ring holds 1023 quads at most: each new section drops the oldest quad.
TEST_F(Skids, TheSectionAfterTheRingReusesSlotZeroAndTheOldestQuadVanishes) {
    Trail(1023);
    engine.Step(1);
    EXPECT_EQ(Quads(), 1022);
    EXPECT_TRUE(AnyVertexWithAlpha(0.1f));  // the quad from the darker first section
    marks->AddSkidMark({1023 * 0.5f, 0, 0}, Vector3::up, 0.8f, 1022);
    const int n = marks->AddSkidMark({1024 * 0.5f, 0, 0}, Vector3::up, 0.3f, 1023);
    EXPECT_EQ(n, 1024);
    EXPECT_FLOAT_EQ(marks->skidmarks[0].intensity, 0.3f);
    EXPECT_EQ(marks->skidmarks[0].lastIndex, 1023);
    engine.Step(1);
    EXPECT_EQ(Quads(), 1022);
    EXPECT_FALSE(AnyVertexWithAlpha(0.1f));
    EXPECT_TRUE(AnyVertexWithAlpha(0.3f));
}

// Two sections on one spot have no direction between them; the marks stay finite.
TEST_F(Skids, SectionsOnTheSameSpotGiveAFiniteCollapsedQuad) {
    const int first = marks->AddSkidMark({2, 0, 2}, Vector3::up, 0.5f, -1);
    marks->AddSkidMark({2, 0, 2}, Vector3::up, 0.5f, first);
    engine.Step(1);
    ASSERT_EQ(Quads(), 1);
    for (const Vector3& v : mesh().vertices()) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_LT(Vector3::Distance(v, {2, 0.02f, 2}), 1e-5f);
    }
}

}  // namespace
