/*
 * Checks materials by name lookup, copying and loading, along with the shader lookup and the
 * per-object copies that renderers and mesh filters hand out. Each test creates an Engine before
 * it looks up shaders or creates assets. Log output is checked through a LogCapture, created just
 * before the calls whose messages count.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"

namespace {

// Covers defaults, a round trip through each kind of setter, and the copying constructor.
// "_TintColor" reads as white yet is not a property, because a default is neither stored nor known
// to the shader.
TEST(Material, ParametersByName) {
    Engine engine;
    Material m(Shader::Find("Standard"));
    EXPECT_EQ(m.color(), Color::white);
    EXPECT_EQ(m.GetColor("_TintColor"), Color::white);
    m.SetFloat("_WaveScale", 0.5f);
    m.SetVector("WaveSpeed", {1, 2, 3, 4});
    m.SetMatrix("_WaveMatrix", Matrix4x4::Translate({1, 0, 0}));
    m.SetMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(m.GetFloat("_WaveScale"), 0.5f);
    EXPECT_EQ(m.GetVector("WaveSpeed"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetMatrix("_WaveMatrix"), Matrix4x4::Translate({1, 0, 0}));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f));
    // Only the offset was set, so the scale must still be one although both live in the same
    // vector.
    EXPECT_EQ(m.mainTextureScale(), Vector2::one);
    // Nothing has set "_Color" on this material, so this answer comes from the shader.
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_WaveScale"));
    EXPECT_FALSE(m.HasProperty("_TintColor"));
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    Material copy(&m);
    EXPECT_EQ(copy.GetFloat("_WaveScale"), 0.5f);
    EXPECT_EQ(copy.shader(), m.shader());
}

// Different names may resolve to the same Shader pointer, which is what the equality checks
// compare. The capture starts after the lookups that succeed, so the single warning belongs to the
// unknown name.
TEST(Material, ShaderLookupDropsPrefixesAndFallsBackByFamily) {
    Engine engine;
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), Shader::Find("Diffuse"));
    EXPECT_EQ(Shader::Find("Transparent/Cutout/Diffuse"), Shader::Find("Transparent/Diffuse"));
    EXPECT_NE(Shader::Find("Hidden/Tint"), nullptr);
    EXPECT_NE(Shader::Find("Custom/VHSeffect"), nullptr);
    LogCapture capture;
    EXPECT_EQ(Shader::Find("Nonsense/Thing"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1);
}

// material() gives the renderer a private copy, while sharedMaterial() on the other renderer still
// sees the original. That original has no colour set, so it must keep reading as white after the
// copy turns red.
TEST(Material, RendererMaterialIsAnOwnCopy) {
    Engine engine;
    Material* shared = World::current().CreateAsset<Material>();
    GameObject* a = GameObject::CreatePrimitive(PrimitiveType::Cube);
    GameObject* b = GameObject::CreatePrimitive(PrimitiveType::Cube);
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    Material* own = ra->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra->material(), own) << "made once";
    own->SetColor(Color::red);
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::white);
}

TEST(Material, MeshCopyKeepsDentsOnOneObject) {
    Engine engine;
    GameObject* a = GameObject::CreatePrimitive(PrimitiveType::Cube);
    GameObject* b = GameObject::CreatePrimitive(PrimitiveType::Cube);
    Mesh* dented = a->GetComponent<MeshFilter>()->mesh();
    // Fatal on failure, because editing the shared cube would make the comparisons below
    // meaningless.
    ASSERT_NE(dented, Mesh::Primitive(PrimitiveType::Cube));
    auto v = dented->vertices();
    v[0] = v[0] * 0.5f;
    dented->SetVertices(v);
    EXPECT_NE(b->GetComponent<MeshFilter>()->sharedMesh->vertices()[0], v[0]);
    // Asking again after the edit must return the same copy, or the dent would be lost.
    EXPECT_EQ(a->GetComponent<MeshFilter>()->mesh(), dented);
}

TEST(Material, LoadsFromContentAndWarnsOnBrokenFiles) {
    auto dir = std::filesystem::temp_directory_path() / "deadcity-material-test";
    std::filesystem::create_directories(dir / "materials");
    // The stream is a temporary, so the file is closed and flushed at the end of the statement,
    // before the Engine starts. "_Bad" is the one deliberate mistake in this file.
    std::ofstream(dir / "materials/Glass.json")
        << R"({"shader": "Transparent/Diffuse", "color": [1, 0, 0, 0.5], "floats": {"_Shine": 2, "_Bad": "x"},
             "mainTextureScale": [2, 3]})";
    std::ofstream(dir / "materials/Broken.json") << "{ not json";
    Engine engine(EngineOptions{.contentDir = dir.string()});
    LogCapture capture;
    Material* glass = Resources::Load<Material>("Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->shader(), Shader::Find("Transparent/Diffuse"));
    EXPECT_EQ(glass->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(glass->GetFloat("_Shine"), 2.0f);
    EXPECT_EQ(glass->mainTextureScale(), Vector2(2, 3));
    // The file gives no renderQueue, so 3000 comes from the shader.
    EXPECT_EQ(glass->renderQueue(), 3000);
    // Counted before the broken file is loaded, since that logs an error of its own.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1u) << "the bad float";
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "Glass.json: floats._Bad: expected a number"));
    // A rejected value must leave no entry behind, not even a zero.
    EXPECT_FALSE(glass->HasProperty("_Bad"));
    EXPECT_EQ(Resources::Load<Material>("Broken"), nullptr);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "Broken.json: not valid JSON"));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u) << "the placeholder's one warning";
    EXPECT_NE(Material::placeholder(), nullptr);
    EXPECT_EQ(Material::placeholder()->color(), Color::magenta);
    std::filesystem::remove_all(dir);
}

}  // namespace
