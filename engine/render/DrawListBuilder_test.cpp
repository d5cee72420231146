/*
 * Checks what DrawListBuilder puts into a camera's DrawList by setting up small scenes and reading
 * the returned items, lights, shadows, sky and cookies; no image is compared. The fixtures stack:
 * DrawListFixture owns the engine, a builder and one camera, and the shadow fixture adds a sun on
 * top. Scene objects go into the current World, and the builder is given that same World, so a
 * test changes the scene and calls Build again to see the effect. Three tests must call
 * engine.Step between the change and the check: the one that destroys a component, the one that
 * picks detail levels and the one that empties the mesh queue.
 */
#include "engine/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

namespace {

// A camera at the origin looking down +Z, and helpers to put things in front of it.
class DrawListFixture {
  protected:
    // The camera's transform is left untouched, and the positions in the tests are chosen for a
    // view from the origin along +Z. The far plane of 100 is what the cases at 150 and 100.4 are
    // measured against, so changing it here changes what they prove.
    DrawListFixture() {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<Camera>();
        camera->farClipPlane = 100.0f;
    }

    // The name matters: Drawn reports objects by it, so two cubes with the same name in one test
    // could not be told apart. The renderer is returned because the tests set materials and flags
    // on it and compare it with an item's source.
    MeshRenderer* Cube(const char* name, const Vector3& position, int layer = 0) {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->SetName(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        return go->GetComponent<MeshRenderer>();
    }

    // Makes a new material asset on each call, even for the same shader. Tests that need cubes to
    // share a material must call it once and reuse the pointer; tests that give one material its
    // own queue rely on the others staying unaffected.
    Material* MaterialFor(const char* shader) {
        return World::current().CreateAsset<Material>(Shader::Find(shader));
    }

    // Names of the objects the list draws, in drawing order.
    static std::vector<std::string> Drawn(const DrawList& list) {
        std::vector<std::string> names;
        // Items whose source is not a component, or is null, fail the cast and are skipped, so the
        // result can be shorter than list.items.
        for (const DrawItem& item : list.items)
            if (auto* c = dynamic_cast<const Component*>(item.source))
                names.push_back(c->gameObject()->name());
        return names;
    }

    // Says only whether the name occurs at least once; tests that care about order or about extra
    // items compare the whole result of Drawn.
    static bool Draws(const DrawList& list, const char* name) {
        std::vector<std::string> names = Drawn(list);
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Must stay declared above builder. Members are initialised in declaration order, and the
    // builder's initialiser calls World::current(); the reverse order on destruction also lets the
    // builder go before the engine.
    Engine engine;
    DrawListBuilder builder{World::current()};
    Camera* camera = nullptr;
};

// ---- culling ----

struct CullCase {
    const char* name;
    Vector3 position;
    int layer;
    // Bit n stands for layer n, so -1 (every bit set) sees all layers, 1 << 5 sees layer 5 alone
    // and ~(1 << 5) sees all but layer 5.
    int cullingMask;
    bool drawn;
};

// GoogleTest finds this overload through the argument's type and prints the case's name on failure
// in place of the struct's raw bytes.
void PrintTo(const CullCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawListCulling : public DrawListFixture, public ::testing::TestWithParam<CullCase> {};

// Checks two outputs against one expectation: the draw items, and visibleRenderers, which holds
// instance IDs. A culled cube must be missing from both, so a change to the culling of one has to
// carry over to the other.
TEST_P(DrawListCulling, KeepsWhatTheCameraSeesOnItsLayers) {
    const CullCase& c = GetParam();
    camera->cullingMask = c.cullingMask;
    MeshRenderer* cube = Cube("Cube", c.position, c.layer);
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(Draws(list, "Cube"), c.drawn);
    bool visible =
        std::count(list.visibleRenderers.begin(), list.visibleRenderers.end(), cube->GetInstanceID()) > 0;
    EXPECT_EQ(visible, c.drawn) << "visibility follows the same culling";
}

// The first five cases keep the mask at -1, so position alone decides. The last three keep the
// cube in plain view at depth 10, so the mask alone decides; ~1 clears bit 0, the default layer.
INSTANTIATE_TEST_SUITE_P(Cases, DrawListCulling,
                         ::testing::Values(
                             // In plain view on the default layer.
                             CullCase{"InFront", {0, 0, 10}, 0, -1, true},
                             CullCase{"Behind", {0, 0, -10}, 0, -1, false},
                             CullCase{"BeyondTheFarPlane", {0, 0, 150}, 0, -1, false},
                             // Half the cube pokes into the view past the far plane: kept.
                             CullCase{"StraddlingTheFarPlane", {0, 0, 100.4f}, 0, -1, true},
                             // Far off to the side of a 60° view.
                             CullCase{"OffToTheSide", {50, 0, 10}, 0, -1, false},
                             CullCase{"LayerOutsideTheMask", {0, 0, 10}, 5, ~(1 << 5), false},
                             CullCase{"LayerInTheMask", {0, 0, 10}, 5, 1 << 5, true},
                             // A mask without the default layer hides what sits on it.
                             CullCase{"MaskWithoutTheDefaultLayer", {0, 0, 10}, 0, ~1, false}),
                         [](const ::testing::TestParamInfo<CullCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores and wants no duplicates. That
                             // is why the cases are named without spaces.
                             return std::string(info.param.name);
                         });

class DrawListTest : public DrawListFixture, public ::testing::Test {};

// Compares the complete list, so the test also fails if anything besides the one live cube is
// drawn.
TEST_F(DrawListTest, DisabledRenderersAndInactiveObjectsAreLeftOut) {
    Cube("Disabled", {0, 0, 10})->SetEnabled(false);
    Cube("Inactive", {1, 0, 10})->gameObject()->SetActive(false);
    Cube("Shown", {-1, 0, 10});
    EXPECT_EQ(Drawn(builder.Build(*camera)), std::vector<std::string>{"Shown"});
}

TEST_F(DrawListTest, AMeshFilterRemovedOrAddedLaterIsFollowed) {
    MeshRenderer* cube = Cube("Cube", {0, 0, 10});
    ASSERT_TRUE(Draws(builder.Build(*camera), "Cube"));
    GameObject* go = cube->gameObject();
    // The removal is checked after a step, while the filter added below is expected to count in
    // the very next Build, with no step between.
    Object::Destroy(go->GetComponent<MeshFilter>());
    engine.Step(1);
    EXPECT_FALSE(Draws(builder.Build(*camera), "Cube"));
    auto* filter = go->AddComponent<MeshFilter>();
    filter->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    EXPECT_TRUE(Draws(builder.Build(*camera), "Cube"));
}

TEST_F(DrawListTest, ParticlesAndTextFollowTheLayerMask) {
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->transform()->SetPosition({0, 0, 10});
    // Emitting by hand gives the system particles to draw without having to run the simulation
    // first.
    smoke->Emit(3);
    auto* text = GameObject::Create("Score")->AddComponent<TextMesh>();
    text->text = "+100";
    text->transform()->SetPosition({0, 1, 10});
    DrawList all = builder.Build(*camera);
    EXPECT_TRUE(Draws(all, "Smoke"));
    EXPECT_TRUE(Draws(all, "Score"));
    // The same two objects move to layer 4 and the mask then drops that layer. As both were drawn
    // a moment ago from the same places, their absence can only come from the mask.
    smoke->gameObject()->SetLayer(4);
    text->gameObject()->SetLayer(4);
    camera->cullingMask = ~(1 << 4);
    DrawList masked = builder.Build(*camera);
    EXPECT_FALSE(Draws(masked, "Smoke"));
    EXPECT_FALSE(Draws(masked, "Score"));
}

TEST_F(DrawListTest, QueuedMeshesLastOneFrame) {
    Graphics::DrawMesh(Mesh::Primitive(PrimitiveType::Cube), Matrix4x4::Translate({0, 0, 10}), nullptr, 0);
    // The frame's render draws the queue, then empties it.
    auto& pipelineBuilder = RenderPipeline::instance()->drawLists();
    // Reads the pipeline's own builder and not the fixture's, since each builder has its own queue
    // and Graphics::DrawMesh is expected to feed this one. Build leaves the queue in place, so
    // that several cameras can draw it. The null material passed above must still yield an item.
    ASSERT_EQ(pipelineBuilder.Build(*camera).items.size(), 1u);
    engine.Step();
    EXPECT_TRUE(pipelineBuilder.Build(*camera).items.empty());
}

// ---- detail levels ----

TEST_F(DrawListTest, DrawsOnlyTheDetailLevelTheDistanceCalls) {
    // At 90° the tangent of the half angle is 1, which is why it does not appear in the formula.
    camera->fieldOfView = 90.0f;  // relative height = size / (2 × distance)
    GameObject* root = GameObject::Create("Tree");
    auto* group = root->AddComponent<LODGroup>();
    MeshRenderer* nearLevel = Cube("Near", {}, 0);
    MeshRenderer* farLevel = Cube("Far", {}, 0);
    // Passing false keeps the local position, here zero, so both cubes sit on the root and move
    // with it when the loop below places it.
    nearLevel->transform()->SetParent(root->transform(), false);
    farLevel->transform()->SetParent(root->transform(), false);
    // With the size of 2 set below, the relative height is 1 / distance, so the thresholds 0.2 and
    // 0.02 fall at distances 5 and 50. The cases at 3, 20 and 80 land on either side of them, and
    // 80 is still inside the far plane of 100, so the detail level and not the frustum must remove
    // the tree.
    group->SetLODs({{0.2f, 0, {nearLevel}}, {0.02f, 0, {farLevel}}});
    group->size = 2.0f;
    struct Case {
        float distance;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {3.0f, {"Near"}},  // height 0.33
        {20.0f, {"Far"}},  // height 0.05
        {80.0f, {}},       // height 0.0125: past the last level, culled
    };
    for (const Case& c : cases) {
        root->transform()->SetPosition({0, 0, c.distance});
        engine.Step();  // levels are picked in the simulation step, before drawing
        EXPECT_EQ(Drawn(builder.Build(*camera)), c.drawn) << "at " << c.distance;
    }
}

// ---- order ----

TEST_F(DrawListTest, OpaqueFirstGroupedByMaterialThenTransparentFarToNear) {
    // One pointer serves both walls and another all three panes, because grouping and creation
    // order are being tested within a single material. The panes are created at depths 30, 8 and
    // 15, so the expected 30, 15, 8 cannot come from creation order.
    Material* red = MaterialFor("Standard");
    Material* glass = MaterialFor("Transparent/Diffuse");
    Cube("FarGlass", {0, 0, 30})->SetSharedMaterial(glass);
    Cube("NearWall", {0, 0, 5})->SetSharedMaterial(red);
    Cube("NearGlass", {0, 0, 8})->SetSharedMaterial(glass);
    Cube("FarWall", {0, 0, 40})->SetSharedMaterial(red);
    Cube("MidGlass", {0, 0, 15})->SetSharedMaterial(glass);
    std::vector<std::string> order = Drawn(builder.Build(*camera));
    // Stops the test here on a wrong count, because the ranges below step two places past begin()
    // and would run off a shorter list.
    ASSERT_EQ(order.size(), 5u);
    // Opaque walls keep creation order within one material: distance does not matter to them.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
              (std::vector<std::string>{"NearWall", "FarWall"}));
    EXPECT_EQ(std::vector<std::string>(order.begin() + 2, order.end()),
              (std::vector<std::string>{"FarGlass", "MidGlass", "NearGlass"}));
}

// The cubes are created in exactly the reverse of the expected order, so leaving them unsorted
// fails. Plain and Glass keep the queues their materials come with and must fall between the
// explicit 1000 and 4000.
TEST_F(DrawListTest, LowerRenderQueuesDrawFirst) {
    Material* overlay = MaterialFor("Standard");
    overlay->SetRenderQueue(4000);
    Material* early = MaterialFor("Standard");
    early->SetRenderQueue(1000);
    Cube("Overlay", {0, 0, 5})->SetSharedMaterial(overlay);
    Cube("Glass", {0, 0, 6})->SetSharedMaterial(MaterialFor("Transparent/Diffuse"));
    Cube("Plain", {0, 0, 7});
    Cube("Early", {0, 0, 8})->SetSharedMaterial(early);
    EXPECT_EQ(Drawn(builder.Build(*camera)),
              (std::vector<std::string>{"Early", "Plain", "Glass", "Overlay"}));
}

TEST_F(DrawListTest, CamerasDrawByDepthThenCreationOrder) {
    // Ties with SecondAtZero below. The fixture made this camera first, so it must come first of
    // the two.
    camera->depth = 0.0f;
    auto add = [](const char* name, float depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    };
    Camera* overlay = add("Overlay", 5.0f);
    Camera* background = add("Background", -1.0f);
    Camera* second = add("SecondAtZero", 0.0f);
    // Its depth is the lowest of all, so it would head the list if disabled cameras were counted.
    add("Off", -10.0f)->SetEnabled(false);
    EXPECT_EQ(DrawListBuilder::CamerasInDrawOrder(),
              (std::vector<Camera*>{background, camera, second, overlay}));
}

// ---- lights ----

TEST_F(DrawListTest, DirectionalLightsFirstThenTheNearestWithinTheBudget) {
    // The total budget is therefore five. The sun takes one place and the four nearest point
    // lights the rest, which leaves out Point5 and Point6.
    QualitySettings::SetPixelLightCount(1);  // one pixel light + the extra four
    auto light = [](const char* name, LightType type, const Vector3& position, float intensity = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* l = go->AddComponent<Light>();
        l->type = type;
        l->intensity = intensity;
        return l;
    };
    // Created from farthest to nearest, so that creation order cannot pass for a sort by distance.
    for (int i = 6; i >= 1; --i)
        light(("Point" + std::to_string(i)).c_str(), LightType::Point, {0, 0, static_cast<float>(i)});
    // The area light and the zero-intensity light both stand nearer than Point1. If either were
    // counted it would take a place and push Point4 out.
    light("Area", LightType::Area, {0, 0, 0.5f});
    light("Dark", LightType::Point, {0, 0, 0.2f}, 0.0f);
    // Placed 100 units away and created last, yet expected first: neither distance nor creation
    // order may hold a directional light back.
    light("Sun", LightType::Directional, {0, 100, 0});
    std::vector<std::string> names;
    // Looping over a member of the returned list keeps the whole temporary list alive until the
    // loop ends.
    for (const DrawLight& l : builder.Build(*camera).lights) names.push_back(l.source->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Sun", "Point1", "Point2", "Point3", "Point4"}));
}

// ---- shadows ----

// The sun straight overhead (shining down) with hard shadows out to 50 m.
class DrawListShadowFixture : public DrawListFixture {
  protected:
    DrawListShadowFixture() {
        GameObject* go = GameObject::Create("Sun");
        // A pitch of 90° turns the light's forward axis straight down. The sun's position is never
        // set, as a directional light is defined by its rotation.
        go->transform()->SetEulerAngles({90, 0, 0});
        sun = go->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->shadows = LightShadows::Hard;
        QualitySettings::SetShadowDistance(50.0f);
    }

    // Looks in list.shadow alone, the directional light's map. The spot and point light tests
    // search their own casters with local lambdas.
    static bool Casts(const DrawList& list, const Renderer* r) {
        return std::any_of(list.shadow.casters.begin(), list.shadow.casters.end(),
                           [&](const DrawItem& i) { return i.source == r; });
    }

    // The pointer leads into the list passed in, so that list must outlive it; do not pass the
    // result of Build directly and keep the pointer.
    static const DrawItem* ItemOf(const DrawList& list, const Renderer* r) {
        for (const DrawItem& i : list.items)
            if (i.source == r) return &i;
        return nullptr;
    }

    Light* sun = nullptr;
};

struct CastCase {
    const char* name;
    ShadowCastingMode mode;
    bool receive;
    const char* shader;
    // Being seen and casting are separate outcomes: a renderer can be in the items, in the
    // shadow's casters, in both or in neither.
    bool seen;
    bool casts;
};

void PrintTo(const CastCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawListShadowCasting : public DrawListShadowFixture, public ::testing::TestWithParam<CastCase> {};

TEST_P(DrawListShadowCasting, EachRendererGoesWhereItsFlagsSay) {
    const CastCase& c = GetParam();
    MeshRenderer* box = Cube("Box", {0, 0, 10});
    box->SetSharedMaterial(MaterialFor(c.shader));
    box->shadowCastingMode = c.mode;
    box->receiveShadows = c.receive;
    DrawList list = builder.Build(*camera);
    // The map must exist even in the cases where the box casts nothing. Otherwise a missing caster
    // could simply mean that there was no shadow at all.
    ASSERT_TRUE(list.shadow.enabled());
    const DrawItem* item = ItemOf(list, box);
    EXPECT_EQ(item != nullptr, c.seen);
    // With ShadowsOnly there is no item to look at, so the receive flag is checked just for boxes
    // that are drawn.
    if (item) {
        EXPECT_EQ(item->receiveShadows, c.receive);
    }
    EXPECT_EQ(Casts(list, box), c.casts);
    bool visible =
        std::count(list.visibleRenderers.begin(), list.visibleRenderers.end(), box->GetInstanceID()) > 0;
    EXPECT_EQ(visible, c.seen);
}

// TransparentCastsNothing has its mode set to On, so there the material and not the flag keeps the
// box out of the casters. ShadowsOnly must also stay out of visibleRenderers, although its shadow
// is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawListShadowCasting,
    ::testing::Values(CastCase{"CastsAndReceives", ShadowCastingMode::On, true, "Standard", true, true},
                      CastCase{"DoesNotReceive", ShadowCastingMode::On, false, "Standard", true, true},
                      CastCase{"CastingOff", ShadowCastingMode::Off, true, "Standard", true, false},
                      CastCase{"TwoSided", ShadowCastingMode::TwoSided, true, "Standard", true, true},
                      // A first-person body's full model: only its shadow shows.
                      CastCase{"ShadowsOnly", ShadowCastingMode::ShadowsOnly, true, "Standard", false, true},
                      CastCase{"TransparentCastsNothing", ShadowCastingMode::On, true, "Transparent/Diffuse",
                               true, false}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

struct ShadowLightCase {
    const char* name;
    LightType type;
    LightShadows shadows;
    float shadowDistance;
    bool enabled;
    // Compared only when enabled is true; in the other cases its value has no effect.
    bool soft;
};

void PrintTo(const ShadowLightCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawListShadowLight : public DrawListShadowFixture, public ::testing::TestWithParam<ShadowLightCase> {};

// The spot light case says just that list.shadow stays empty. A spot light's map is held in
// list.spotShadow, which has its own test below.
TEST_P(DrawListShadowLight, OnlyADirectionalLightThatAsksForShadowsGetsAMap) {
    const ShadowLightCase& c = GetParam();
    sun->type = c.type;
    sun->shadows = c.shadows;
    QualitySettings::SetShadowDistance(c.shadowDistance);
    Cube("Box", {0, 0, 10});
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(list.shadow.enabled(), c.enabled);
    // Returns early because the checks below use lightIndex to index the lights, which makes sense
    // only when there is a shadow.
    if (!c.enabled) {
        EXPECT_TRUE(list.shadow.casters.empty());
        return;
    }
    EXPECT_EQ(list.lights[list.shadow.lightIndex].source, sun);
    EXPECT_EQ(list.shadow.soft, c.soft);
    EXPECT_EQ(list.shadow.resolution, QualitySettings::shadowResolution());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawListShadowLight,
    ::testing::Values(ShadowLightCase{"Hard", LightType::Directional, LightShadows::Hard, 50, true, false},
                      ShadowLightCase{"Soft", LightType::Directional, LightShadows::Soft, 50, true, true},
                      // The day/night cycle switches the sun's shadows off at night.
                      ShadowLightCase{"None", LightType::Directional, LightShadows::None, 50, false, false},
                      ShadowLightCase{"NoShadowDistance", LightType::Directional, LightShadows::Hard, 0,
                                      false, false},
                      ShadowLightCase{"SpotLight", LightType::Spot, LightShadows::Hard, 50, false, false}),
    [](const ::testing::TestParamInfo<ShadowLightCase>& info) { return std::string(info.param.name); });

class DrawListShadowTest : public DrawListShadowFixture, public ::testing::Test {};

// The light's box holds everything the camera sees up to the shadow distance.
TEST_F(DrawListShadowTest, TheShadowBoxCoversTheViewUpToTheShadowDistance) {
    // The camera and the sun are both turned to oblique angles, so a box that fits only views
    // lined up with the axes would fail.
    camera->transform()->SetPosition({5, 2, -3});
    camera->transform()->SetEulerAngles({20, 40, 0});
    sun->transform()->SetEulerAngles({50, -30, 0});
    DrawList list = builder.Build(*camera);
    ASSERT_TRUE(list.shadow.enabled());
    // Applied right to left: world to light space first, then to clip space, where the box spans
    // -1 to 1 on each axis.
    Matrix4x4 toClip = list.shadow.projection * list.shadow.view;
    Vector3 forward = camera->transform()->forward();
    // Four viewport corners at two depths give the eight corners of the visible slice. Since the
    // slice is convex, the box holds all of it once it holds these eight.
    for (float vx : {0.0f, 1.0f})
        for (float vy : {0.0f, 1.0f})
            for (float depth : {camera->nearClipPlane, 50.0f}) {
                Ray ray = camera->ViewportPointToRay({vx, vy, 0});
                // A corner ray leans away from the view axis, so it must run farther than the
                // depth to get there. Dividing by the cosine between them corrects for this: where
                // the cosine is 0.8, a depth of 40 takes 50 units along the ray.
                Vector3 p = ray.origin() + ray.direction() * (depth / Vector3::Dot(ray.direction(), forward));
                Vector3 c = toClip.MultiplyPoint(p);
                for (float axis : {c.x, c.y, c.z}) {
                    EXPECT_GT(axis, -1.0f) << "corner " << vx << "," << vy << " at " << depth;
                    EXPECT_LT(axis, 1.0f) << "corner " << vx << "," << vy << " at " << depth;
                }
            }
}

// Casters are culled to the light's box, not to the camera's view: a tower out
// of sight overhead still shadows the street, a box far behind does not.
TEST_F(DrawListShadowTest, CastersAreCulledToTheLightsBox) {
    // At height 60 and depth 20 this cube is far above the view, but the sun shines straight down
    // through it onto ground within the 50 m shadow distance.
    MeshRenderer* overhead = Cube("Overhead", {0, 60, 20});
    MeshRenderer* behind = Cube("Behind", {0, 0, -150});
    MeshRenderer* beyond = Cube("Beyond", {0, 0, 180});
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(ItemOf(list, overhead), nullptr);
    EXPECT_TRUE(Casts(list, overhead));
    EXPECT_FALSE(Casts(list, behind));
    EXPECT_FALSE(Casts(list, beyond));
}

// The camera's mask is never touched, so the box stays drawable throughout and the sun's mask
// alone decides whether it casts.
TEST_F(DrawListShadowTest, CastersFollowTheLightsLayerMask) {
    MeshRenderer* box = Cube("Box", {0, 0, 10}, 6);
    sun->cullingMask = ~(1 << 6);
    EXPECT_FALSE(Casts(builder.Build(*camera), box));
    sun->cullingMask = -1;
    EXPECT_TRUE(Casts(builder.Build(*camera), box));
}

// A spot light's map covers its cone: what stands in the cone casts, what
// stands beside it does not; and the light must come within the shadow distance.
TEST_F(DrawListShadowTest, TheNearestShadowedSpotLightGetsAMapOverItsCone) {
    // Leaves the lamp as the only light asking for shadows, so list.shadow must stay off while
    // list.spotShadow comes on.
    sun->shadows = LightShadows::None;
    GameObject* go = GameObject::Create("Street lamp");
    go->transform()->SetPosition({0, 6, 10});
    go->transform()->SetEulerAngles({90, 0, 0});
    auto* lamp = go->AddComponent<Light>();
    lamp->type = LightType::Spot;
    lamp->spotAngle = 60.0f;
    lamp->range = 10.0f;
    lamp->shadows = LightShadows::Soft;
    // The lamp hangs at height 6 and points down, so these cubes lie 5 below it. The cone's half
    // angle of 30° gives a radius of 5 × tan 30° ≈ 2.9 there, which takes in the cube on the axis
    // but not the one 8 to the side.
    MeshRenderer* under = Cube("Under", {0, 1, 10});
    MeshRenderer* beside = Cube("Beside", {8, 1, 10});
    DrawList list = builder.Build(*camera);
    EXPECT_FALSE(list.shadow.enabled());
    ASSERT_TRUE(list.spotShadow.enabled());
    EXPECT_EQ(list.lights[list.spotShadow.lightIndex].source, lamp);
    EXPECT_TRUE(list.spotShadow.perspective);
    EXPECT_TRUE(list.spotShadow.soft);
    auto casts = [&](const Renderer* r) {
        return std::any_of(list.spotShadow.casters.begin(), list.spotShadow.casters.end(),
                           [&](const DrawItem& i) { return i.source == r; });
    };
    EXPECT_TRUE(casts(under));
    EXPECT_FALSE(casts(beside));

    // With a range of 10, a lamp at depth 90 reaches no nearer than 80, well past the shadow
    // distance of 50.
    go->transform()->SetPosition({0, 6, 90});
    EXPECT_FALSE(builder.Build(*camera).spotShadow.enabled())
        << "its reach starts beyond the shadow distance";
}

// A point light's six faces each look down one axis; casters within its
// reach cast, those beyond do not.
TEST_F(DrawListShadowTest, AShadowedPointLightGetsSixFacesOverItsReach) {
    sun->shadows = LightShadows::None;
    GameObject* go = GameObject::Create("Muzzle light");
    go->transform()->SetPosition({0, 2, 10});
    auto* flash = go->AddComponent<Light>();
    flash->type = LightType::Point;
    flash->range = 6.0f;
    flash->shadows = LightShadows::Hard;
    // Near is about 4.1 from the light (offset 3, -2, 2), within the range of 6; Far is about 15.1
    // away.
    MeshRenderer* near = Cube("Near", {3, 0, 12});
    MeshRenderer* far = Cube("Far", {0, 0, 25});
    DrawList list = builder.Build(*camera);
    const DrawShadow& shadow = list.pointShadow;
    ASSERT_TRUE(shadow.enabled());
    EXPECT_EQ(list.lights[shadow.lightIndex].source, flash);
    // Must stop the test on failure, as the loop below indexes six faces.
    ASSERT_EQ(shadow.faceViews.size(), 6u);
    // This order is part of what is tested: face f must look down axes[f], running +X, -X, +Y, -Y,
    // +Z, -Z as the faces of a cube map do.
    const Vector3 axes[] = {Vector3::right, Vector3::left,    Vector3::up,
                            Vector3::down,  Vector3::forward, Vector3::back};
    for (int f = 0; f < 6; ++f) {
        // A point 3 units along the face's axis, half the light's range, must land in the middle
        // of that face and between its depth limits. A swapped or tilted face would move it off
        // centre.
        Vector3 c =
            (shadow.projection * shadow.faceViews[f]).MultiplyPoint(Vector3(0, 2, 10) + axes[f] * 3.0f);
        EXPECT_NEAR(c.x, 0.0f, 1e-4f) << "face " << f;
        EXPECT_NEAR(c.y, 0.0f, 1e-4f) << "face " << f;
        EXPECT_GT(c.z, -1.0f) << "face " << f;
        EXPECT_LT(c.z, 1.0f) << "face " << f;
    }
    auto casts = [&](const Renderer* r) {
        return std::any_of(shadow.casters.begin(), shadow.casters.end(),
                           [&](const DrawItem& i) { return i.source == r; });
    };
    EXPECT_TRUE(casts(near));
    EXPECT_FALSE(casts(far));
    // A point light must fill its own slot and leave the spot light's alone.
    EXPECT_FALSE(list.spotShadow.enabled());
}

// ---- sky ----

TEST_F(DrawListTest, CamerasClearingToTheSkyDrawTheScenesSkyWithItsCurrentTint) {
    Material* sky = MaterialFor("Skybox/Procedural");
    sky->SetColor("_SkyTint", Color(0.8f, 1, 1, 1));
    RenderSettings::SetSkybox(sky);
    camera->clearFlags = CameraClearFlags::Skybox;
    DrawList noon = builder.Build(*camera);
    EXPECT_EQ(noon.sky.material, sky);
    EXPECT_EQ(noon.sky.tint, Color(0.8f, 1, 1, 1));
    // The material is changed in place and not set again, so the next Build has to read the tint
    // afresh; a tint cached per material would fail here.
    sky->SetColor("_SkyTint", Color::black);
    EXPECT_EQ(builder.Build(*camera).sky.tint, Color::black) << "the day/night cycle's tint shows next frame";

    // The skybox stays set in RenderSettings; the camera's clear flag alone must keep it out of
    // the list.
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::red;
    DrawList solid = builder.Build(*camera);
    EXPECT_EQ(solid.sky.material, nullptr);
    EXPECT_EQ(solid.background, Color::red);
}

TEST_F(DrawListTest, TheSkyFacesTheSun) {
    RenderSettings::SetSkybox(MaterialFor("Skybox/Gradient"));
    camera->clearFlags = CameraClearFlags::Skybox;
    GameObject* go = GameObject::Create("Sun");
    go->transform()->SetEulerAngles({30, 0, 0});
    auto* sun = go->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->intensity = 0.5f;
    DrawList list = builder.Build(*camera);
    // The direction points towards the sun, against the way its light travels, hence the minus
    // sign.
    EXPECT_NEAR(Vector3::Distance(list.sky.sunDirection, -go->transform()->forward()), 0.0f, 1e-5f);
    // The light's colour is left at its default, so the 0.5 comes from the intensity being
    // multiplied into it.
    EXPECT_NEAR(list.sky.sunColor.r, 0.5f, 1e-5f);
}

// Having a skybox set is not enough: its shader must be a sky one. With Standard the list carries
// no sky material, and the material's _Tint becomes the background colour.
TEST_F(DrawListTest, AMaterialThatIsNoSkyOnlyTintsTheClear) {
    Material* plain = MaterialFor("Standard");
    plain->SetColor("_Tint", Color::green);
    RenderSettings::SetSkybox(plain);
    camera->clearFlags = CameraClearFlags::Skybox;
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(list.sky.material, nullptr);
    EXPECT_EQ(list.background, Color::green);
}

// ---- cookies ----

class DrawListCookieTest : public DrawListFixture, public ::testing::Test {
  protected:
    Light* LightWithCookie(LightType type, const Vector3& position, const Vector3& euler) {
        GameObject* go = GameObject::Create("Caustics");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        auto* l = go->AddComponent<Light>();
        l->type = type;
        l->cookie = Frame();
        return l;
    }

    // Each call makes a separate texture. The tests compare pointers, so the contents do not
    // matter.
    Texture2D* Frame() { return World::current().CreateAsset<Texture2D>(4, 4); }

    // Turns a world position into cookie coordinates with the list's matrix. For a directional
    // light x and y are used as they are and may pass 1, which is where the cookie repeats. For a
    // spot light they are divided by w and moved from -1..1 to 0..1, so the axis lands on 0.5.
    static Vector2 CookieUV(const DrawLight& l, const Vector3& world, bool perspective) {
        Vector4 c = l.worldToCookie * Vector4(world.x, world.y, world.z, 1.0f);
        if (!perspective) return {c.x, c.y};
        return {c.x / c.w * 0.5f + 0.5f, c.y / c.w * 0.5f + 0.5f};
    }
};

// The caustics swap the light's cookie every frame; each list carries the current frame.
TEST_F(DrawListCookieTest, TheListCarriesTheLightsCurrentCookie) {
    Light* l = LightWithCookie(LightType::Directional, {0, 10, 0}, {90, 0, 0});
    DrawList first = builder.Build(*camera);
    // cookieLight is an index into lights, and -1 means that no light has a cookie. The sun is the
    // only light here, so it must be 0.
    ASSERT_EQ(first.cookieLight, 0);
    EXPECT_EQ(first.lights[0].cookie, l->cookie.get());
    Texture2D* next = Frame();
    l->cookie = next;
    EXPECT_EQ(builder.Build(*camera).lights[0].cookie, next);
    l->cookie = nullptr;
    EXPECT_EQ(builder.Build(*camera).cookieLight, -1);
}

TEST_F(DrawListCookieTest, PointLightsTakeNoCookie) {
    // The light itself is still listed; its cookie is dropped both from its entry and from
    // cookieLight.
    LightWithCookie(LightType::Point, {0, 0, 5}, {});
    DrawList list = builder.Build(*camera);
    EXPECT_EQ(list.cookieLight, -1);
    EXPECT_EQ(list.lights[0].cookie, nullptr);
}

TEST_F(DrawListCookieTest, ASpotCookieCoversTheConeAndADirectionalOneTilesByItsSize) {
    Light* spot = LightWithCookie(LightType::Spot, {0, 5, 0}, {90, 0, 0});
    spot->spotAngle = 90.0f;
    DrawList list = builder.Build(*camera);
    const DrawLight& s = list.lights[list.cookieLight];
    Vector2 centre = CookieUV(s, {0, 0, 0}, true);
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    // 5 m below a 90° cone, 5 m off the axis is the cone's edge.
    Vector2 edge = CookieUV(s, {5, 0, 0}, true);
    // The absolute value accepts either edge, 0 or 1, since which side +X falls on depends on how
    // the light is turned.
    EXPECT_NEAR(std::fabs(edge.x - 0.5f), 0.5f, 1e-3f);

    // Takes the spot light's cookie out of the running, so that cookieLight picks the sun below.
    spot->SetEnabled(false);
    Light* sun = LightWithCookie(LightType::Directional, {0, 10, 0}, {90, 0, 0});
    sun->cookieSize = 4.0f;
    DrawList tiled = builder.Build(*camera);
    const DrawLight& d = tiled.lights[tiled.cookieLight];
    // The two points lie 4 units apart, exactly one cookieSize, so their coordinates must differ
    // by one whole tile. Both axes are summed because the light's rotation decides whether the
    // shift shows in x or in y.
    Vector2 a = CookieUV(d, {1, 0, 1}, false), b = CookieUV(d, {5, 0, 1}, false);
    EXPECT_NEAR(std::fabs(b.x - a.x) + std::fabs(b.y - a.y), 1.0f, 1e-4f) << "one tile per cookie size";
}

}  // namespace
