/*
 * Steps the renderer without a window and checks what it decides: which objects are visible, which
 * behaviours run as image effects, and where blits go. Further tests load fog settings from a
 * scene file and build the meshes of trails, lines and text. Two probe components count the calls
 * the pipeline makes to them. The fixture's main camera looks along +z from the origin, so an
 * object at z = 10 is in view and one at z = -10 is behind it.
 */
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// Counts the visibility messages its object receives.
class VisibilityProbe : public Behaviour {
  public:
    int visible = 0;
    int invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

// An image effect that tints when `writes`, and otherwise leaves its destination alone.
class ProbeEffect : public Behaviour {
  public:
    bool writes = true;
    int calls = 0;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        ++calls;
        // This blit raises the destination's write count, which is how the pipeline tells a
        // working effect from a silent one.
        if (writes) Graphics::Blit(source, destination);
    }
};

}  // namespace

REGISTER_COMPONENT(VisibilityProbe, Behaviour) {}
REGISTER_COMPONENT(ProbeEffect, Behaviour) {}

namespace {

class RenderPipelineTest : public ::testing::Test {
  protected:
    // The engine member already exists here, so the camera is created in its world.
    void SetUp() override {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<Camera>();
    }
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(RenderPipelineTest, PrimitivesGetAMeshAndARenderer) {
    GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Sphere);
    ASSERT_NE(cube->GetComponent<MeshFilter>(), nullptr);
    // Compared by pointer: primitives of one type share a single mesh, and they start with the
    // shared default material. Changing either through one object would show on the others.
    EXPECT_EQ(cube->GetComponent<MeshFilter>()->sharedMesh.get(), Mesh::Primitive(PrimitiveType::Sphere));
    ASSERT_NE(cube->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(cube->GetComponent<MeshRenderer>()->sharedMaterial(), Material::defaultMaterial());
}

TEST_F(RenderPipelineTest, VisibilityCallbacksFollowWhatTheCameraSeesHeadless) {
    GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    auto* probe = cube->AddComponent<VisibilityProbe>();
    cube->transform()->SetPosition({0, 0, 10});
    engine.Step();
    EXPECT_EQ(probe->visible, 1);
    EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->isVisible());
    engine.Step(3);
    EXPECT_EQ(probe->visible, 1) << "only on changes";
    cube->transform()->SetPosition({0, 0, -10});
    engine.Step();
    EXPECT_EQ(probe->invisible, 1);
    cube->transform()->SetPosition({0, 0, 10});
    cube->SetLayer(5);
    // Clears bit 5 alone, the cube's layer. The cube is back in front of the camera, so without
    // the mask the count would go to 2.
    camera->cullingMask = ~(1 << 5);
    engine.Step();
    EXPECT_EQ(probe->visible, 1) << "culled by layer";
}

TEST_F(RenderPipelineTest, HeadlessDrawsThroughTheNullBackEndAndMakesNoDeviceResources) {
    ASSERT_NE(dynamic_cast<NullRenderBackend*>(&RenderPipeline::instance()->backend()), nullptr);
    Texture2D* texture = World::current().CreateAsset<Texture2D>(4, 4);
    // Zero names and a failed Create are the normal answers without a device, so callers have to
    // cope with them.
    EXPECT_EQ(texture->glTexture(), 0u);
    RenderTexture* target = World::current().CreateAsset<RenderTexture>(16, 16);
    EXPECT_FALSE(target->Create());
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(Shader::Find("Standard")->glProgram(), 0u);
    // In view, so it reaches a draw list; the draw call count still stays at zero.
    GameObject::CreatePrimitive(PrimitiveType::Cube)->transform()->SetPosition({0, 0, 10});
    engine.Step();
    EXPECT_EQ(Graphics::drawCallsLastFrame(), 0);
}

// Every camera counts, not only the main one, as in a window.
TEST_F(RenderPipelineTest, ARendererSeenOnlyByASecondCameraIsVisibleHeadless) {
    GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    auto* probe = cube->AddComponent<VisibilityProbe>();
    cube->transform()->SetPosition({0, 0, -10});  // behind the main camera
    engine.Step();
    ASSERT_EQ(probe->visible, 0);
    GameObject* rear = GameObject::Create("Rear Camera");
    // Half a turn about y makes this camera look along -z, towards the cube.
    rear->transform()->SetEulerAngles({0, 180, 0});
    rear->AddComponent<Camera>();
    engine.Step();
    EXPECT_EQ(probe->visible, 1);
    // The main camera keeps drawing but doesn't see the cube, so losing the rear camera alone
    // sends the message.
    rear->SetActive(false);
    engine.Step();
    EXPECT_EQ(probe->invisible, 1);
}

TEST_F(RenderPipelineTest, ImageEffectsRunHeadlessAndBehavioursThatDoNotWriteAreDropped) {
    auto* effect = camera->gameObject()->AddComponent<ProbeEffect>();
    engine.Step(3);
    EXPECT_EQ(effect->calls, 3) << "once per frame, with or without a window";
    auto* silent = GameObject::Create("Other")->AddComponent<ProbeEffect>();
    silent->writes = false;
    // A second camera whose only behaviour never writes its destination.
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Camera>();
    auto* idle = second->AddComponent<ProbeEffect>();
    idle->writes = false;
    // In the first of these frames the main camera's effect makes its fourth call, then idle is
    // asked once and writes nothing, which drops ProbeEffect as a type. In the other two frames
    // neither is called.
    engine.Step(3);
    EXPECT_EQ(silent->calls, 0) << "only behaviours on a camera's object are effects";
    EXPECT_EQ(idle->calls, 1) << "a type seen not to write is no longer asked";
    // The main camera (drawn first) ran its effect once more before the type was found silent.
    EXPECT_EQ(effect->calls, 4) << "the whole type is dropped once one of it does not write";
}

TEST_F(RenderPipelineTest, BlitOntoItsOwnSourceGoesThroughATemporary) {
    RenderTexture* rt = World::current().CreateAsset<RenderTexture>(64, 32);
    uint64_t before = rt->writeCount();
    Graphics::Blit(rt, rt, Material::placeholder());
    // Two blits take place, but the first goes into a temporary, so the texture itself is marked
    // once.
    EXPECT_EQ(rt->writeCount(), before + 1);
    RenderTexture* tmp = RenderTexture::GetTemporary(64, 32);
    ASSERT_NE(tmp, nullptr);
    EXPECT_NE(tmp, rt);
    RenderTexture::ReleaseTemporary(tmp);
    // A released temporary of the same size is handed out again, so a texture must not be used
    // after its release.
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), tmp) << "pooled";
}

TEST(RenderSettingsTest, SceneRenderSettingsApplyOnLoad) {
    auto dir = std::filesystem::temp_directory_path() / "deadcity-render-settings-test";
    std::filesystem::create_directories(dir / "scenes");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the engine reads it.
    std::ofstream(dir / "scenes/Foggy.json") << R"({
        "settings": {"render": {"fog": true, "fogMode": "Linear", "fogStartDistance": 10, "fogEndDistance": 110,
                                "ambientLight": [0.5, 0.4, 0.3, 1]}},
        "objects": []})";
    Engine engine(EngineOptions{.contentDir = dir.string()});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Foggy"));
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.5f, 0.4f, 0.3f, 1));
    // Linear fog: (110 - 60) / (110 - 10) = 0.5. At 500, beyond the end distance, the factor stops
    // at 0 and doesn't go negative.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(60.0f), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(500.0f), 0.0f);
    RenderSettings::SetFogMode(FogMode::ExponentialSquared);
    RenderSettings::SetFogDensity(0.01f);
    // Squared exponential fog: exp(-(0.01 * 100)^2) = exp(-1).
    EXPECT_NEAR(RenderSettings::FogFactor(100.0f), std::exp(-1.0f), 1e-5f);
    RenderSettings::SetFog(false);
    // 1 means no fog at all, whatever the distance.
    EXPECT_EQ(RenderSettings::FogFactor(1e6f), 1.0f);
    std::filesystem::remove_all(dir);
}

TEST_F(RenderPipelineTest, TrailsGrowAndClearWhenTimeIsZero) {
    GameObject* go = GameObject::Create("Bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    // Moves one unit before each step, so each frame adds a point. None of the ten has outlived
    // the one-second trail time at the end.
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({static_cast<float>(i), 0, 5});
        engine.Step();
    }
    EXPECT_EQ(trail->positionCount(), 10);
    EXPECT_GT(trail->renderMesh()->vertexCount(), 0);
    // A trail time of zero leaves no point young enough to keep, so the next step empties the
    // trail.
    trail->time = 0.0f;
    engine.Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderPipelineTest, LinesAndTextBuildMeshes) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 5});
    line->SetPosition(1, {1, 0, 5});
    line->SetPosition(2, {2, 1, 5});
    // Index 7 is outside the three points set above and must not lengthen the line.
    line->SetPosition(7, {0, 0, 0});  // warns, ignored
    engine.Step();
    // Two vertices per point, one for each side of the strip: 3 * 2 = 6.
    EXPECT_EQ(line->renderMesh()->vertexCount(), 6);
    auto* text = GameObject::Create("Score")->AddComponent<TextMesh>();
    text->text = "<color=yellow>+100</color>";
    Mesh* mesh = text->BuildMesh();
    EXPECT_GT(mesh->vertexCount(), 0);
    // The mesh object is reused between calls, so a pointer kept from an earlier call sees later
    // changes to the text.
    EXPECT_EQ(text->BuildMesh(), mesh);
    // Changed after the mesh was built, so the next BuildMesh has to lay the text out again.
    // Centred text spans the origin evenly, with a little room for uneven glyph widths.
    text->anchor = TextAnchor::MiddleCenter;
    Bounds b = text->BuildMesh()->bounds();
    EXPECT_NEAR(b.center().x, 0.0f, 0.2f);
}

}  // namespace
