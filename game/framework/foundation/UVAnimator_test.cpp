/*
 * Steps a simulated engine and compares the material's texture offset with time multiplied by
 * speed.
 */
#include "game/framework/foundation/UVAnimator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST(TextureScroll, OffsetIsTimeTimesSpeed) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GameObject* water = GameObject::Create("Water");
    auto* renderer = water->AddComponent<MeshRenderer>();
    // Different sizes and signs on the two axes would expose a swap.
    water->AddComponent<UVAnimator>()->animationSpeed = Vector2(0.5f, -2.0f);
    engine.Step(50);
    const Vector2 offset = renderer->material()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, Time::time() * 0.5f, 1e-5f);
    EXPECT_NEAR(offset.y, Time::time() * -2.0f, 1e-5f);
    // Fifty steps make about one second; this rules out a match at time zero.
    EXPECT_GT(Time::time(), 0.9f);
}

}  // namespace
