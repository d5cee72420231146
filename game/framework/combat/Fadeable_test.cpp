/*
 * Checks the fader on a renderer with a child and on a canvas image, and the press animation of
 * GenericButton. Each test builds its objects in a fresh engine and steps it once so that Start
 * has run before it acts. The expected numbers follow from the simulated frame rate.
 */
#include "game/framework/combat/Fadeable.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/combat/GenericButton.h"

namespace {

MeshRenderer* Drawn(GameObject* go) {
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::defaultMaterial());
    return renderer;
}

class Fading : public ::testing::Test {
  protected:
    // Fixed at 50 frames a second, so a frame lasts 0.02 s and the fade steps are exact.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

TEST_F(Fading, WritesItsAlphaIntoTheRendererAndItsChildrenAndHidesThemAtZero) {
    GameObject* go = GameObject::Create("Backdrop");
    MeshRenderer* own = Drawn(go);
    GameObject* child = GameObject::Create("Frame");
    child->transform()->SetParent(go->transform(), false);
    MeshRenderer* childRenderer = Drawn(child);
    auto* fader = go->AddComponent<Fadeable>();
    // Sets the child apart from its parent: 0.5 + 0.25 gives the 0.75 expected below.
    fader->childDifferential = 0.25f;
    engine.Step(1);
    fader->SetFading(0.5f);
    EXPECT_FLOAT_EQ(own->material()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(childRenderer->material()->color().a, 0.75f);
    EXPECT_TRUE(own->enabled());
    // Far below the range, to show that the value is clamped to 0 and that the child is hidden
    // too, although its own alpha would be 0.25.
    fader->SetFading(-3.0f);
    EXPECT_FLOAT_EQ(fader->GetFading(), 0.0f);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(childRenderer->enabled());
}

TEST_F(Fading, StepsBySpeedTimesTheFrameTimeWithinZeroAndOne) {
    GameObject* go = GameObject::Create("Image");
    auto* image = go->AddComponent<Image>();
    auto* fader = go->AddComponent<Fadeable>();
    fader->speed = 2.0f;
    engine.Step(1);
    fader->DecrementFading();
    // One step is 2 * 0.02 = 0.04, down from 1.
    EXPECT_NEAR(fader->GetFading(), 0.96f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.96f, 1e-4f);
    fader->SetFadingByExternal(true);
    // The first step up already returns to 1, and the second must not go beyond it.
    fader->SetFadingByExternal(true);
    EXPECT_FLOAT_EQ(fader->GetFading(), 1.0f);
}

TEST_F(Fading, AManualFaderLeavesItsImageAloneBetweenOperations) {
    GameObject* go = GameObject::Create("Image");
    auto* image = go->AddComponent<Image>();
    auto* fader = go->AddComponent<Fadeable>();
    fader->manual = true;
    engine.Step(1);
    // Written straight to the field, past the operations, so only the regular update could carry
    // it to the image.
    fader->fading = 0.3f;
    engine.Step(5);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    fader->manual = false;
    // With manual off the next fixed update picks up the waiting 0.3, with no fading operation
    // called.
    engine.Step(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.3f);
    EXPECT_TRUE(image->enabled());
}

TEST_F(Fading, APressedButtonShrinksToNinetyPercentAndBack) {
    GameObject* go = GameObject::Create("Button");
    go->transform()->SetLocalScale(Vector3(0.2f, 0.1f, 1.0f));
    auto* button = go->AddComponent<GenericButton>();
    engine.Step(1);
    button->DoPression();
    // Any start above the button's width of 0.2 will do, as the loop keeps the smallest width
    // seen.
    float smallest = 1.0f;
    for (int frame = 0; frame < 20; ++frame) {
        button->UpdatePression();
        engine.Step(1);
        smallest = std::min(smallest, go->transform()->localScale().x);
    }
    // Ninety percent of 0.2. The tolerance allows for frames that do not land exactly on the
    // smallest size.
    EXPECT_NEAR(smallest, 0.18f, 0.005f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.2f, 1e-4f);
}

}  // namespace
