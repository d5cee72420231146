#include "game/city/CityMeshBatch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Mesh.h"

namespace {

// Each triangle must face where its normals point (clockwise seen from the front in our
// left-handed world), or the renderer culls it and the lighting reads it from behind.
void ExpectWindingMatchesNormals(const Mesh& mesh, const std::string& what) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    ASSERT_FALSE(t.empty()) << what;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(Vector3::Dot(face, n[t[i]]), 0.0f) << what << ", triangle " << i / 3;
    }
}

struct Shape {
    const char* name;
    void (*add)(CityMeshBatch&);
};

void PrintTo(const Shape& c, std::ostream* os) {
    *os << c.name;
}

class CityMeshBatchShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(CityMeshBatchShapes, FaceOutwards) {
    Engine engine;
    CityMeshBatch batch;
    GetParam().add(batch);
    Mesh* mesh = batch.Build();
    ASSERT_NE(mesh, nullptr);
    ExpectWindingMatchesNormals(*mesh, GetParam().name);
    // Every normal of a box points away from its centre.
    const Vector3 c = mesh->bounds().center();
    for (size_t i = 0; i < mesh->vertices().size(); ++i)
        EXPECT_GE(Vector3::Dot(mesh->vertices()[i] - c, mesh->normals()[i]), 0.0f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CityMeshBatchShapes,
    ::testing::Values(Shape{"Box", [](CityMeshBatch& b) { b.AddBox(Vector3(3, 1, -2), Vector3(4, 2, 6)); }},
                      Shape{"FacadeBox",
                            [](CityMeshBatch& b) {
                                b.AddFacadeBox(Vector3(-5, 10, 8), Vector3(12, 20, 9), 3, 3.2f);
                            }},
                      Shape{"Quad", [](CityMeshBatch& b) { b.AddQuad(-2, -1, 5, 4, 0.5f); }}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(CityMeshBatch, FacadeWallsCountFloorsAndBaysAndRoofsReadPlainWall) {
    Engine engine;
    CityMeshBatch batch;
    // 4 floors of 3 m and 5 bays of 3 m along x.
    batch.AddFacadeBox(Vector3(0, 6, 0), Vector3(15, 12, 6), 3.0f, 3.0f);
    Mesh* mesh = batch.Build();
    float maxU = 0, maxV = 0;
    for (size_t i = 0; i < mesh->uv().size(); ++i) {
        const Vector2 uv = mesh->uv()[i];
        if (mesh->normals()[i].y > 0.5f) {
            EXPECT_LT(uv.x, 0.1f);  // the roof samples the wall corner, not a window
            EXPECT_LT(uv.y, 0.1f);
            continue;
        }
        maxU = std::max(maxU, uv.x);
        maxV = std::max(maxV, uv.y);
    }
    EXPECT_FLOAT_EQ(maxU, 5.0f);
    EXPECT_FLOAT_EQ(maxV, 4.0f);
}

TEST(CityMeshBatch, AnEmptyBatchBuildsNoMesh) {
    Engine engine;
    EXPECT_EQ(CityMeshBatch().Build(), nullptr);
}

}  // namespace
