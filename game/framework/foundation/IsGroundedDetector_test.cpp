/*
 * Drops a box onto the ground and then lifts it off, checking that the flag follows both the
 * landing and the departure.
 */
#include "game/framework/foundation/IsGroundedDetector.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

TEST(GroundedFlag, FollowsContactWithTheGround) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetLocalScale({20, 1, 20});
    ground->AddComponent<BoxCollider>();
    GameObject* copter = GameObject::Create("Helicopter");
    copter->transform()->SetPosition({0, 3, 0});
    copter->AddComponent<BoxCollider>();
    auto* body = copter->AddComponent<Rigidbody>();
    auto* detector = copter->AddComponent<IsGroundedDetector>();
    // The flag starts out true, so it is cleared here; otherwise the check after landing would
    // pass without any collision.
    detector->IsOnGrounded = false;
    engine.Step(100);
    EXPECT_TRUE(detector->IsOnGrounded);
    // Without gravity the upward speed of 5 is not slowed, so half a second carries the body well
    // clear.
    body->useGravity = false;
    body->SetVelocity({0, 5, 0});
    engine.Step(25);
    EXPECT_FALSE(detector->IsOnGrounded);
}

}  // namespace
