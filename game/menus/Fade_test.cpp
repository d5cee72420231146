// The fader: see-through shaders, the alpha over the fade time, and the report at the end.
#include "game/menus/Fade.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

// Counts the faders' reports on its object.
class FadeListener : public Behaviour {
  public:
    int completed = 0;
    // Stays at -1 until the first report arrives.
    float at = -1.0f;
    void FadeCompleted() {
        ++completed;
        at = Time::time();
    }
};
REGISTER_COMPONENT(FadeListener, Behaviour) {
    // The fader sends its report by name, so the method has to be registered under that name.
    METHODS(FadeCompleted);
}

namespace {

class Fading : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        // At 50 frames a second each step is 0.02 s, so 25 steps make half a second.
        o.simulatedFps = 50;
        return o;
    }
    // The cache is static and would otherwise carry shader pointers from one test's engine into
    // the next.
    void SetUp() override { Fade::replacementShaders.clear(); }
    void TearDown() override { Fade::replacementShaders.clear(); }
    // A faded object drawn with a material of `shader`.
    Fade* Faded(const char* shader, float fadeTime = 1.0f, float waitTime = 0.0f) {
        GameObject* go = GameObject::Create("Faded");
        listener = go->AddComponent<FadeListener>();
        auto* look = go->AddComponent<MeshRenderer>();
        Material* m = World::current().CreateAsset<Material>(Shader::Find(shader));
        look->sharedMaterials = {m};
        // The fader's own material list stays empty, so it takes the material from the renderer.
        // Its times are set before the first step lets it start.
        auto* fade = go->AddComponent<Fade>();
        fade->fadeTime = fadeTime;
        fade->waitTime = waitTime;
        return fade;
    }
    Engine engine{Options()};
    FadeListener* listener = nullptr;
};

TEST_F(Fading, AMobileShaderTurnsIntoItsTransparentKin) {
    Shader* mobile = Shader::Find("Mobile/Diffuse");
    ASSERT_NE(mobile, nullptr);
    Fade* fade = Faded("Mobile/Diffuse");
    engine.Step(1);
    ASSERT_EQ(fade->materials.size(), 1u);
    EXPECT_EQ(fade->materials[0]->shader()->name(), "Transparent/Diffuse");
}

TEST_F(Fading, AShaderWithoutATransparentKinStaysAndTheAnswerIsRemembered) {
    Shader* unlit = Shader::Find("Unlit/Color");
    EXPECT_EQ(Fade::GetReplacementFor(unlit), nullptr);
    // The entry exists although its value is null: a missing replacement is remembered too.
    EXPECT_EQ(Fade::replacementShaders.count(unlit), 1u);
    Fade* fade = Faded("Unlit/Color");
    engine.Step(1);
    EXPECT_EQ(fade->materials[0]->shader(), unlit);
    // A shader whose name already begins with "Transparent/" gets no replacement.
    EXPECT_EQ(Fade::GetReplacementFor(Shader::Find("Transparent/Diffuse")), nullptr);
}

TEST_F(Fading, TheAlphaFallsEvenlyAndTheEndIsReportedOnce) {
    Fade* fade = Faded("Standard", 1.0f);
    engine.Step(1);
    const Material* m = fade->materials[0].get();
    // The tolerance of 0.03 leaves room for one frame, which changes the alpha by 0.02.
    EXPECT_NEAR(m->GetColor("_Color").a, 1.0f, 0.03f);
    engine.Step(25);  // half a second
    EXPECT_NEAR(m->GetColor("_Color").a, 0.5f, 0.03f);
    EXPECT_EQ(listener->completed, 0);
    // 56 steps so far, or 1.12 s, which is past the one-second fade.
    engine.Step(30);
    EXPECT_EQ(listener->completed, 1);
    EXPECT_LT(m->GetColor("_Color").a, 0.05f);
    // Further frames must not bring a second report.
    engine.Step(30);
    EXPECT_EQ(listener->completed, 1);
}

TEST_F(Fading, TheWaitComesFirst) {
    Fade* fade = Faded("Standard", 1.0f, 1.0f);
    // 40 steps are 0.8 s, still inside the one-second wait, so the alpha is untouched.
    engine.Step(40);
    EXPECT_FLOAT_EQ(fade->materials[0]->GetColor("_Color").a, 1.0f);
    // At 90 steps, 1.8 s, the fade has run for about 0.8 s and is not finished.
    engine.Step(50);
    EXPECT_LT(fade->materials[0]->GetColor("_Color").a, 0.7f);
    EXPECT_EQ(listener->completed, 0);
    engine.Step(30);
    EXPECT_EQ(listener->completed, 1);
    // One second of waiting plus one of fading.
    EXPECT_NEAR(listener->at, 2.0f, 0.05f);
}

TEST_F(Fading, AMaterialWithoutAColourStillReportsTheEnd) {
    // No colour property means nothing to tint, yet the fade time still runs out: 31 steps are
    // 0.62 s against 0.5 s.
    Fade* fade = Faded("Hidden/BlitCopy", 0.5f);
    engine.Step(1);
    ASSERT_FALSE(fade->materials[0]->HasProperty("_Color") || fade->materials[0]->HasProperty("_TintColor"));
    engine.Step(30);
    EXPECT_EQ(listener->completed, 1);
}

}  // namespace
