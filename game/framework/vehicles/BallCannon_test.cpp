/*
 * Checks the cannon on a small hand-built hierarchy with scripted mouse input: how far the base
 * turns, and the size, speed and lifetime of a fired ball.
 */
#include "game/framework/vehicles/BallCannon.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Input.h"

namespace {

class Cannon : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* cannonObject = GameObject::Create("BallCannon");
        // The names must match those BallCannon::Start searches for, and the children exist before
        // the component is added.
        base = GameObject::Create("Base")->transform();
        base->SetParent(cannonObject->transform(), false);
        zone = GameObject::Create("BallThrowingZone")->transform();
        zone->SetParent(base, false);
        zone->SetLocalPosition({0, 1, 2});
        cannon = cannonObject->AddComponent<BallCannon>();
    }
    // Scripted input is static and would otherwise carry over into the next test.
    void TearDown() override { Input::Reset(); }

    Engine engine{EngineOptions{true, 50.0f}};
    Transform* base = nullptr;
    Transform* zone = nullptr;
    BallCannon* cannon = nullptr;
};

TEST_F(Cannon, TheMouseTurnsTheBase) {
    Input::SetScriptedAxis("Mouse X", 2.0f);
    engine.Step(5);
    EXPECT_EQ(cannon->Base.get(), base);
    // Five frames at 4 degrees per unit and 2 units each make 40 degrees.
    EXPECT_NEAR(base->eulerAngles().y, 5 * 4.0f * 2.0f, 1e-3f);
}

TEST_F(Cannon, AClickFiresABallThatGoesAfterTwoSeconds) {
    Input::SetScriptedMouseButton(0, true);
    engine.Step(1);
    Input::SetScriptedMouseButton(0, false);
    std::vector<SphereCollider*> balls = Object::FindObjectsOfType<SphereCollider>();
    ASSERT_EQ(balls.size(), 1u);
    GameObject* ball = balls.front()->gameObject();
    EXPECT_NEAR(ball->transform()->localScale().x, 0.2f, 1e-6f);
    auto* body = ball->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // The base has not been turned here, so the zone's forward is the world's z axis.
    EXPECT_NEAR(body->velocity().z, 100.0f, 1.0f);
    engine.Step(5);
    EXPECT_EQ(Object::FindObjectsOfType<SphereCollider>().size(), 1u) << "one ball per click";
    // The ball's 2 s last 100 frames at 50 a second, and six have already run.
    engine.Step(100);
    EXPECT_TRUE(Object::FindObjectsOfType<SphereCollider>().empty());
}

}  // namespace
