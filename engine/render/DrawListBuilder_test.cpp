#include "engine/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TextMesh.h"

namespace {

// A camera at the origin looking down +Z, and helpers to put things in front of it.
class DrawListFixture {
  protected:
    DrawListFixture() {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<Camera>();
        camera->farClipPlane = 100.0f;
    }

    MeshRenderer* Cube(const char* name, const Vector3& position, int layer = 0) {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->SetName(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        return go->GetComponent<MeshRenderer>();
    }

    Material* MaterialFor(const char* shader) {
        return World::current().CreateAsset<Material>(Shader::Find(shader));
    }

    // Names of the objects the list draws, in drawing order.
    static std::vector<std::string> Drawn(const DrawList& list) {
        std::vector<std::string> names;
        for (const DrawItem& item : list.items)
            if (auto* c = dynamic_cast<const Component*>(item.source))
                names.push_back(c->gameObject()->name());
        return names;
    }

    static bool Draws(const DrawList& list, const char* name) {
        std::vector<std::string> names = Drawn(list);
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    Engine engine;
    DrawListBuilder builder{World::current()};
    Camera* camera = nullptr;
};

// ---- culling ----

struct CullCase {
    const char* name;
    Vector3 position;
    int layer;
    int cullingMask;
    bool drawn;
};

class DrawListCulling : public DrawListFixture, public ::testing::TestWithParam<CullCase> {};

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
                             return std::string(info.param.name);
                         });

class DrawListTest : public DrawListFixture, public ::testing::Test {};

TEST_F(DrawListTest, DisabledRenderersAndInactiveObjectsAreLeftOut) {
    Cube("Disabled", {0, 0, 10})->SetEnabled(false);
    Cube("Inactive", {1, 0, 10})->gameObject()->SetActive(false);
    Cube("Shown", {-1, 0, 10});
    EXPECT_EQ(Drawn(builder.Build(*camera)), std::vector<std::string>{"Shown"});
}

TEST_F(DrawListTest, ParticlesAndTextFollowTheLayerMask) {
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->transform()->SetPosition({0, 0, 10});
    smoke->Emit(3);
    auto* text = GameObject::Create("Score")->AddComponent<TextMesh>();
    text->text = "+100";
    text->transform()->SetPosition({0, 1, 10});
    DrawList all = builder.Build(*camera);
    EXPECT_TRUE(Draws(all, "Smoke"));
    EXPECT_TRUE(Draws(all, "Score"));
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
    ASSERT_EQ(pipelineBuilder.Build(*camera).items.size(), 1u);
    engine.Step();
    EXPECT_TRUE(pipelineBuilder.Build(*camera).items.empty());
}

// ---- detail levels ----

TEST_F(DrawListTest, DrawsOnlyTheDetailLevelTheDistanceCalls) {
    camera->fieldOfView = 90.0f;  // relative height = size / (2 × distance)
    GameObject* root = GameObject::Create("Tree");
    auto* group = root->AddComponent<LODGroup>();
    MeshRenderer* nearLevel = Cube("Near", {}, 0);
    MeshRenderer* farLevel = Cube("Far", {}, 0);
    nearLevel->transform()->SetParent(root->transform(), false);
    farLevel->transform()->SetParent(root->transform(), false);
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
    Material* red = MaterialFor("Standard");
    Material* glass = MaterialFor("Transparent/Diffuse");
    Cube("FarGlass", {0, 0, 30})->SetSharedMaterial(glass);
    Cube("NearWall", {0, 0, 5})->SetSharedMaterial(red);
    Cube("NearGlass", {0, 0, 8})->SetSharedMaterial(glass);
    Cube("FarWall", {0, 0, 40})->SetSharedMaterial(red);
    Cube("MidGlass", {0, 0, 15})->SetSharedMaterial(glass);
    std::vector<std::string> order = Drawn(builder.Build(*camera));
    ASSERT_EQ(order.size(), 5u);
    // Opaque walls keep creation order within one material: distance does not matter to them.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
              (std::vector<std::string>{"NearWall", "FarWall"}));
    EXPECT_EQ(std::vector<std::string>(order.begin() + 2, order.end()),
              (std::vector<std::string>{"FarGlass", "MidGlass", "NearGlass"}));
}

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
    camera->depth = 0.0f;
    auto add = [](const char* name, float depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    };
    Camera* overlay = add("Overlay", 5.0f);
    Camera* background = add("Background", -1.0f);
    Camera* second = add("SecondAtZero", 0.0f);
    add("Off", -10.0f)->SetEnabled(false);
    EXPECT_EQ(DrawListBuilder::CamerasInDrawOrder(),
              (std::vector<Camera*>{background, camera, second, overlay}));
}

// ---- lights ----

TEST_F(DrawListTest, DirectionalLightsFirstThenTheNearestWithinTheBudget) {
    QualitySettings::SetPixelLightCount(1);  // one pixel light + the extra four
    auto light = [](const char* name, LightType type, const Vector3& position, float intensity = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* l = go->AddComponent<Light>();
        l->type = type;
        l->intensity = intensity;
        return l;
    };
    for (int i = 6; i >= 1; --i)
        light(("Point" + std::to_string(i)).c_str(), LightType::Point, {0, 0, static_cast<float>(i)});
    light("Area", LightType::Area, {0, 0, 0.5f});
    light("Dark", LightType::Point, {0, 0, 0.2f}, 0.0f);
    light("Sun", LightType::Directional, {0, 100, 0});
    std::vector<std::string> names;
    for (const DrawLight& l : builder.Build(*camera).lights) names.push_back(l.source->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Sun", "Point1", "Point2", "Point3", "Point4"}));
}

}  // namespace
