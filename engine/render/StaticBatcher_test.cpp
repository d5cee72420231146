/*
 * Checks how static boxes are merged into batches and how those batches then behave in a camera's
 * draw list. A typical test places boxes, calls Build on the batcher to merge them, then calls
 * Build on the draw list builder and counts the items per material. The batcher belongs to that
 * builder, so a draw list build both uses the batches and breaks up one whose member has changed.
 * A broken batch stays broken until the batcher's own Build runs again.
 */
#include "engine/render/StaticBatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/LogCapture.h"

namespace {

// A camera at the origin looking down +Z over a few static boxes.
class StaticBatchTest : public ::testing::Test {
  protected:
    // The body runs after the members below are initialised, so the engine already exists when
    // objects and assets are created. The far plane at 200 lies well beyond the deepest boxes, at
    // z 80.
    StaticBatchTest() {
        GameObject* camGo = GameObject::Create("Main Camera");
        camera = camGo->AddComponent<Camera>();
        camera->farClipPlane = 200.0f;
        brick = MaterialNamed("Brick");
        glass = World::current().CreateAsset<Material>(Shader::Find("Transparent/Diffuse"));
    }

    // Each call creates a new material, even for a name used before. ItemsWith compares pointers,
    // so boxes meant to be counted together must be given the same object.
    Material* MaterialNamed(const char* name) {
        Material* m = World::current().CreateAsset<Material>(Shader::Find("Standard"));
        m->SetName(name);
        return m;
    }

    MeshRenderer* Box(const Vector3& position, Material* material, bool isStatic = true) {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->transform()->SetPosition(position);
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        r->isStatic = isStatic;
        return r;
    }

    // Items drawn with `material`, batched or not.
    static int ItemsWith(const DrawList& list, const Material* material) {
        return static_cast<int>(std::count_if(list.items.begin(), list.items.end(),
                                              [&](const DrawItem& i) { return i.material == material; }));
    }

    // The list records visible renderers by instance ID, so a member of a batch can be found here
    // although it has no draw item of its own.
    static bool Visible(const DrawList& list, const Renderer* r) {
        return std::count(list.visibleRenderers.begin(), list.visibleRenderers.end(), r->GetInstanceID()) > 0;
    }

    // Members are initialised in this order: the engine comes first because the builder takes the
    // current world, and the batcher is a reference into the builder.
    Engine engine;
    DrawListBuilder builder{World::current()};
    StaticBatcher& batcher = builder.staticBatches();
    Camera* camera = nullptr;
    Material* brick = nullptr;
    Material* glass = nullptr;
};

TEST_F(StaticBatchTest, NeighboursSharingAMaterialDrawAsOne) {
    std::vector<MeshRenderer*> boxes;
    // x runs 0, 2, 4, 6 at one depth, close enough together to fall in a single ground cell.
    for (int i = 0; i < 4; ++i) boxes.push_back(Box({static_cast<float>(i) * 2.0f, 0, 10}, brick));
    batcher.Build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(ItemsWith(list, brick), 1);
    EXPECT_EQ(list.items.size(), 1u);
    for (MeshRenderer* b : boxes) {
        EXPECT_TRUE(b->inStaticBatch());
        EXPECT_TRUE(Visible(list, b)) << "each member still hears it is seen";
    }
    // Vertices are copied for each member and not welded, so four cubes give exactly four times
    // the cube's count.
    EXPECT_EQ(list.items[0].mesh->vertexCount(), 4 * Mesh::Primitive(PrimitiveType::Cube)->vertexCount());
}

// Only what can share one draw goes in: same material, layer, shadow flags and
// ground cell, opaque, static, and at least two of them.
TEST_F(StaticBatchTest, SplitsByMaterialAndCellAndLeavesOutWhatCannotMerge) {
    Material* stone = MaterialNamed("Stone");
    Box({0, 0, 10}, brick);
    Box({2, 0, 10}, brick);
    Box({0, 2, 10}, stone);
    Box({2, 2, 10}, stone);
    // Two more bricks in the next cell over.
    float next = StaticBatcher::kCellSize + 1.0f;
    // The depth of 80 helps keep this pair inside the widening view, since the brick count below
    // needs both brick batches to be seen.
    Box({next, 0, 80}, brick);
    Box({next + 2, 0, 80}, brick);
    MeshRenderer* moving = Box({-2, 0, 10}, brick, false);
    // The second glass box gives this one a possible partner, so being alone cannot be what keeps
    // it out.
    MeshRenderer* transparent = Box({-4, 0, 10}, glass);
    Box({-6, 0, 10}, glass);
    MeshRenderer* noShadowA = Box({-8, 0, 10}, stone);
    // Set before Build, because the flag takes part in the grouping. It parts this box from the
    // two other stones.
    noShadowA->receiveShadows = false;
    batcher.Build();
    // The three are the near bricks, the near stones and the bricks in the next cell.
    EXPECT_EQ(batcher.batches().size(), 3u);
    EXPECT_FALSE(moving->inStaticBatch());
    EXPECT_FALSE(transparent->inStaticBatch());
    EXPECT_FALSE(noShadowA->inStaticBatch()) << "alone with its flags";
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(ItemsWith(list, brick), 3) << "two brick batches and the moving box";
    EXPECT_EQ(ItemsWith(list, glass), 2);
}

// The merged mesh keeps each member's transform: the world boxes match, and a
// stretched, turned or mirrored box keeps normals square to its faces and its
// faces wound as the original's.
TEST_F(StaticBatchTest, MergedGeometryKeepsEachTransform) {
    MeshRenderer* stretched = Box({0, 0, 10}, brick);
    stretched->transform()->SetEulerAngles({0, 30, 0});
    stretched->transform()->SetLocalScale({4, 1, 0.5f});
    MeshRenderer* mirrored = Box({6, 1, 10}, brick);
    // The scale's determinant is -1 * 2 * 1 = -2. A negative one reverses a triangle's winding
    // against its normal, so the merge has to turn the index order back.
    mirrored->transform()->SetLocalScale({-1, 2, 1});
    Bounds expected = stretched->bounds();
    expected.Encapsulate(mirrored->bounds());
    batcher.Build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    const Mesh& merged = *batcher.batches()[0].mesh;
    EXPECT_NEAR(Vector3::Distance(merged.bounds().center(), expected.center()), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(merged.bounds().size(), expected.size()), 0.0f, 1e-4f);

    const Mesh& cube = *Mesh::Primitive(PrimitiveType::Cube);
    // Returns the direction given by the corner order, not normalised, and the stored normal of
    // the first corner. One corner is enough because a cube's faces are flat. t is an offset into
    // the index list, not a triangle number.
    auto winding = [](const Mesh& m, size_t t) {
        const auto& v = m.vertices();
        const auto& tri = m.triangles();
        Vector3 a = v[tri[t]], b = v[tri[t + 1]], c = v[tri[t + 2]];
        Vector3 face = Vector3::Cross(b - a, c - a);
        Vector3 n = m.normals()[tri[t]];
        return std::pair{face, n};
    };
    auto [face0, n0] = winding(cube, 0);
    // The sign is read from the source cube, so the test holds for either winding convention.
    float originalSign = Vector3::Dot(face0, n0) > 0 ? 1.0f : -1.0f;
    for (size_t t = 0; t + 2 < merged.triangles().size(); t += 3) {
        auto [face, n] = winding(merged, t);
        // Scales such as 4 and 0.5 would show up here as lengths other than 1 if the merged
        // normals were not normalised again.
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        // A cosine above 0.99 allows about 8 degrees between the face and its normal; a flipped
        // triangle would give about -1.
        EXPECT_GT(Vector3::Dot(face.normalized(), n) * originalSign, 0.99f) << "triangle " << t / 3;
    }
}

TEST_F(StaticBatchTest, AChangedMemberDissolvesItsBatch) {
    MeshRenderer* a = Box({0, 0, 10}, brick);
    MeshRenderer* b = Box({2, 0, 10}, brick);
    MeshRenderer* c = Box({4, 0, 10}, brick);
    batcher.Build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    a->SetEnabled(false);
    // The change is acted on by the time this build returns, without a call to the batcher, and
    // the same list already holds the remaining boxes as separate items.
    DrawList list = builder.Build(*camera);
    EXPECT_TRUE(batcher.batches().empty());
    EXPECT_FALSE(b->inStaticBatch());
    EXPECT_EQ(ItemsWith(list, brick), 2) << "the others draw on their own, the disabled one not at all";
    EXPECT_FALSE(Visible(list, a));

    // Merging again takes an explicit call. The disabled box is left out, so the new batch holds b
    // and c.
    batcher.Build();
    ASSERT_EQ(batcher.batches().size(), 1u) << "the two left merge again";
    c->SetSharedMaterial(MaterialNamed("Painted"));
    list = builder.Build(*camera);
    EXPECT_TRUE(batcher.batches().empty());
    // Only b is left with brick: a is still disabled and c now draws with the new material.
    EXPECT_EQ(ItemsWith(list, brick), 1);
}

// A static box moved by game code would stay drawn where it was merged: its
// batch splits up, with a warning naming it, and it draws where it now is.
TEST_F(StaticBatchTest, AStaticRendererThatMovesSplitsItsBatchWithAWarning) {
    MeshRenderer* door = Box({0, 0, 10}, brick);
    door->gameObject()->SetName("Door");
    Box({2, 0, 10}, brick);
    batcher.Build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    // Capturing starts after the merge, so the counts cover just the two draw list builds below.
    LogCapture log;
    builder.Build(*camera);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0) << "standing still is no change";
    door->transform()->SetPosition({0, 0, 20});
    DrawList list = builder.Build(*camera);
    EXPECT_TRUE(batcher.batches().empty());
    // Exactly one warning is expected for the split, not one for each member of the batch.
    ASSERT_EQ(log.Count(LogSeverity::Warning), 1);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Door"));
    // The model matrix takes the local origin to the object's position, so an item whose source is
    // the door must map zero to (0, 0, 20).
    bool drawnWhereItIs = std::any_of(list.items.begin(), list.items.end(), [&](const DrawItem& i) {
        return i.source == door &&
               Vector3::Distance(i.model.MultiplyPoint3x4(Vector3::zero), {0, 0, 20}) < 1e-4f;
    });
    EXPECT_TRUE(drawnWhereItIs);
}

TEST_F(StaticBatchTest, ABatchIsCulledAsAWholeAndStillCastsShadows) {
    GameObject::Create("Sun")->AddComponent<Light>()->type = LightType::Directional;
    // The sun is the one light this test creates, so it is the front of the list.
    Light* sun = Light::allLights().front();
    sun->shadows = LightShadows::Hard;
    sun->transform()->SetEulerAngles({90, 0, 0});
    Box({0, 0, 10}, brick);
    Box({2, 0, 10}, brick);
    MeshRenderer* ghostA = Box({0, 0, 12}, brick);
    MeshRenderer* ghostB = Box({2, 0, 12}, brick);
    // The shadow mode keeps this pair apart from the first one, although material and cell match.
    // That gives two batches, of which the camera should see one.
    ghostA->shadowCastingMode = ghostB->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    batcher.Build();
    ASSERT_EQ(batcher.batches().size(), 2u);
    DrawList seen = builder.Build(*camera);
    EXPECT_EQ(ItemsWith(seen, brick), 1) << "the shadows-only batch is not seen";
    EXPECT_EQ(seen.shadow.casters.size(), 2u) << "both batches cast";
    // Half a turn about y makes the camera look down -Z, which puts both batches behind it.
    camera->transform()->SetEulerAngles({0, 180, 0});
    DrawList away = builder.Build(*camera);
    EXPECT_EQ(ItemsWith(away, brick), 0);
}

TEST_F(StaticBatchTest, TheRendererModuleMergesOnRequest) {
    Box({0, 0, 10}, brick);
    Box({2, 0, 10}, brick);
    StaticBatcher::CombineStatic();
    // The static call works on the pipeline's own draw lists, not on the fixture's builder, so the
    // result is read from there.
    EXPECT_EQ(RenderPipeline::instance()->drawLists().staticBatches().batches().size(), 1u);
}

}  // namespace
