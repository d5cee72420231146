/*
 * Hides the renderers of a parent and its child and checks that both stay off until two simulated
 * seconds have passed.
 */
#include "game/framework/foundation/GenericRendererBase.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST(HiddenRenderers, ComeBackAfterTwoSeconds) {
    Engine engine{EngineOptions{.simulatedFps = 10.0f}};
    GameObject* root = GameObject::Create("Pedestrian");
    auto* own = root->AddComponent<MeshRenderer>();
    GameObject* hat = GameObject::Create("Hat");
    hat->transform()->SetParent(root->transform(), false);
    auto* hatRenderer = hat->AddComponent<MeshRenderer>();
    auto* base = root->AddComponent<GenericRendererBase>();
    // Start fills rendererList, so a step has to run before HideRenderers.
    engine.Step(1);
    ASSERT_EQ(base->rendererList.size(), 2u);
    base->HideRenderers();
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(hatRenderer->enabled());
    // Each step takes 0.1 off the countdown, so 19 leave about 0.1; the two after that pass zero
    // despite rounding.
    engine.Step(19);
    EXPECT_FALSE(hatRenderer->enabled());
    engine.Step(2);
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(hatRenderer->enabled());
    EXPECT_FALSE(base->renderersHaveToBeEnabled);
}

}  // namespace
