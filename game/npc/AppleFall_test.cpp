/*
 * Checks that a hanging apple stays put until ApplyDamage is called and then falls.
 */
#include "game/npc/AppleFall.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace {

TEST(AppleFallTest, AHitLetsItDropOnce) {
    Engine engine;
    GameObject* apple = GameObject::CreatePrimitive(PrimitiveType::Sphere);
    apple->transform()->SetPosition(Vector3(0, 5, 0));
    auto* body = apple->AddComponent<Rigidbody>();
    // Has to be off before the hit, because Fall takes a body with gravity as already dropped and
    // returns.
    body->useGravity = false;
    apple->AddComponent<AudioSource>()->playOnAwake = false;
    AppleFall* fall = apple->AddComponent<AppleFall>();
    engine.Step(30);
    EXPECT_NEAR(apple->transform()->position().y, 5.0f, 1e-3f);
    // Zero is enough, since the amount is ignored.
    fall->ApplyDamage(0.0f);
    engine.Step(30);
    EXPECT_TRUE(body->useGravity);
    EXPECT_LT(apple->transform()->position().y, 4.5f);
}

}  // namespace
