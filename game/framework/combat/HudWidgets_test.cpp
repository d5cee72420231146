// The display's small widgets: the split score, the text mesh writer and the crosshair over an enemy.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "game/framework/combat/GenericCrosshair.h"
#include "game/framework/combat/GenericScore.h"
#include "game/framework/combat/GenericText.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/GenericEnemyBase.h"

namespace {

// One score with the two texts it must show; name becomes part of the test's name.
struct ScoreCase {
    const char* name;
    float valor;
    const char* whole;
    const char* hundredths;
};

class SplitScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(SplitScore, TheWholePartHereAndTheTruncatedHundredthsInTheChild) {
    Engine engine;
    GameObject* go = GameObject::Create("Score");
    go->AddComponent<TextMesh>();
    auto* score = go->AddComponent<GenericScore>();
    GameObject* decimals = GameObject::Create("Decimals");
    decimals->transform()->SetParent(go->transform(), false);
    auto* decimalsMesh = decimals->AddComponent<TextMesh>();
    // The parent writes through this component's textMesh, so the child needs a GenericScore and
    // not just a mesh.
    decimals->AddComponent<GenericScore>();
    score->valor = GetParam().valor;
    // By the second step both objects have started, so it does not matter which of them went
    // first.
    engine.Step(2);
    EXPECT_EQ(go->GetComponent<TextMesh>()->text, GetParam().whole);
    EXPECT_EQ(decimalsMesh->text, GetParam().hundredths);
    // Otherwise the child would write its own valor, 0, over the hundredths.
    EXPECT_TRUE(score->childScore->manual) << "the child does not write its own number";
}

// 12.05 tests the leading zero, 12.999 the cut without rounding, and 7 a fraction of nothing.
INSTANTIATE_TEST_SUITE_P(Values, SplitScore,
                         ::testing::Values(ScoreCase{"FiveHundredths", 12.05f, "12", "05"},
                                           ScoreCase{"AlmostThirteen", 12.999f, "12", "99"},
                                           ScoreCase{"Whole", 7.0f, "7", "00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HudWidgets, TextMeshWriterFramesOrHidesItsText) {
    Engine engine;
    GameObject* go = GameObject::Create("Text");
    auto* mesh = go->AddComponent<TextMesh>();
    auto* text = go->AddComponent<GenericText>();
    // Otherwise Start would replace the default blue with the mesh's color.
    text->takeTextMeshColor = false;
    text->prefix = "<";
    text->baseText = "abc";
    text->sufix = ">";
    engine.Step(1);
    EXPECT_EQ(mesh->text, "<abc>");
    EXPECT_EQ(mesh->color, Color::blue);
    text->passwordLike = true;
    engine.Step(1);
    EXPECT_EQ(mesh->text, "***");
}

TEST(HudWidgets, TheCrosshairTurnsYellowAndGrowsOverAnEnemyAndCanFireByItself) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    GameObject* body = GameObject::Create("MainCharacter");
    // Kept inactive so that the character's own frame methods stay idle; Singleton is therefore
    // set by hand.
    body->SetActive(false);
    auto* character = body->AddComponent<MainCharacter>();
    character->automaticShootOnEnemies = true;
    MainCharacter::Singleton = character;
    GameObject* enemy = GameObject::Create("Enemy");
    // Ten units straight ahead of the camera, which stays at the origin.
    enemy->transform()->SetPosition(Vector3(0, 0, 10));
    enemy->AddComponent<BoxCollider>();
    enemy->AddComponent<GenericEnemyBase>();
    GameObject* go = GameObject::Create("MainCrosshair");
    auto* image = go->AddComponent<Image>();
    auto* crosshair = go->AddComponent<GenericCrosshair>();
    // 60 steps at 50 per second make 1.2 s.
    engine.Step(60);  // past the first second, when the scale follows at once
    EXPECT_TRUE(crosshair->enemyDetected);
    EXPECT_EQ(image->color, crosshair->enemyDetectedColor);
    // Twice the 1.5 expected below, when no enemy is under the crosshair.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
    // Follows from automaticShootOnEnemies, switched on above.
    EXPECT_TRUE(character->forceShootThisFrame);
    // 20 to the side at a depth of 10 is well out of the crosshair's line.
    enemy->transform()->SetPosition(Vector3(20, 0, 10));
    // Gives the color and scale 0.6 s to return.
    engine.Step(30);
    EXPECT_FALSE(crosshair->enemyDetected);
    EXPECT_EQ(image->color, Color::white) << "a day scene";
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    // The static outlives this test's engine, so it is cleared to keep the character from later
    // tests.
    MainCharacter::Singleton = nullptr;
}

}  // namespace
