/*
 * Checks CharacterController::Move against real box geometry: standing, steps, slopes, a wall and
 * a NaN motion. The fixture owns the engine and builds the ground and walker; tests that need
 * blocks add them and step the engine before moving. Cases within one test run in lanes 10 apart
 * along X, so the blocks of one case stay clear of the next.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace {

// A walker on flat ground, with a box step and a ramp ahead of it along +Z.
class Walker : public ::testing::Test {
  protected:
    // The ground's top lies at y = 0 (centre -0.5, thickness 1), and the default 2 high capsule
    // centred at 1 has its feet exactly there.
    void SetUp() override {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition({0, 1.0f, 0});
        controller = go->AddComponent<CharacterController>();
        engine.Step(1);
    }

    void AddBlock(const Vector3& at, const Vector3& size, const Vector3& euler = Vector3::zero) {
        GameObject* b = GameObject::Create("Block");
        b->transform()->SetPosition(at);
        b->transform()->SetEulerAngles(euler);
        b->AddComponent<BoxCollider>()->size = size;
    }

    // Walks `steps` frames forward at `speed` with a little gravity, as game code does.
    void Walk(int steps, float speed = 3.0f) {
        for (int i = 0; i < steps; ++i) {
            // At speed 3 a frame covers 0.06, so 60 frames allow 3.6 and 100 frames allow 6.
            controller->Move(Vector3(0, -0.5f, speed) * 0.02f);
            engine.Step(1);
        }
    }
    float feet() const { return controller->transform()->position().y - 1.0f; }

    Engine engine;
    CharacterController* controller = nullptr;
};

TEST_F(Walker, StandsOnTheGroundAndReportsBelow) {
    CollisionFlags flags = controller->Move({0, -0.5f, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(controller->isGrounded());
    // The tolerance leaves room for the 0.005 gap the controller keeps from what it touches.
    EXPECT_NEAR(feet(), 0.0f, 0.02f);
}

struct StepCase {
    float height;
    bool climbs;
};

TEST_F(Walker, ClimbsStepsUpToTheStepOffset) {
    // Each case in its own lane along X.
    const StepCase cases[] = {{0.2f, true}, {0.5f, false}};
    float lane = 0.0f;
    for (const StepCase& c : cases) {
        controller->transform()->SetPosition({lane, 1.0f, 0});
        // The block spans z = 2 to 4, so passing z = 3 means having climbed it; stopping at its
        // face leaves the centre near 1.5.
        AddBlock({lane, c.height * 0.5f, 3.0f}, {2, c.height, 2});
        engine.Step(1);
        Walk(60);
        float z = controller->transform()->position().z;
        if (c.climbs) {
            EXPECT_GT(z, 3.0f) << c.height;
        } else {
            EXPECT_LT(z, 2.0f - controller->radius + 0.05f) << c.height;
            EXPECT_TRUE(HasFlag(controller->collisionFlags(), CollisionFlags::Sides)) << c.height;
        }
        lane += 10.0f;
    }
}

struct SlopeCase {
    float degrees;
    bool walksUp;
};

TEST_F(Walker, WalksUpSlopesWithinTheLimitOnly) {
    const SlopeCase cases[] = {{20.0f, true}, {60.0f, false}};
    float lane = 0.0f;
    for (const SlopeCase& c : cases) {
        controller->transform()->SetPosition({lane, 1.0f, 0});
        // A long ramp rising along +Z, its lower edge at z = 2.
        float length = 10.0f;
        float rad = c.degrees * Mathf::Deg2Rad;
        // Taking off cos(rad) * 0.5, the vertical share of half the thickness, puts the top face's
        // lower edge at y = 0, so the ramp starts without a step.
        Vector3 centre(lane, std::sin(rad) * length * 0.5f - std::cos(rad) * 0.5f,
                       2.0f + std::cos(rad) * length * 0.5f);
        AddBlock(centre, {3, 1, length}, {-c.degrees, 0, 0});
        engine.Step(1);
        Walk(100);
        EXPECT_EQ(feet() > 1.0f, c.walksUp) << c.degrees << " feet " << feet();
        lane += 10.0f;
    }
}

TEST_F(Walker, WallStopsTheMoveAndSlidesAlongIt) {
    AddBlock({0, 1, 2}, {10, 2, 1});
    engine.Step(1);
    controller->Move({1, 0, 5});
    Vector3 p = controller->transform()->position();
    EXPECT_LT(p.z, 1.5f - controller->radius + 0.05f);
    // The wall's face at z = 1.5 stops the capsule after about a fifth of the move, at x near 0.2;
    // getting past 0.5 shows that the rest slid along the wall.
    EXPECT_GT(p.x, 0.5f);
    ASSERT_FALSE(controller->hits().empty());
    EXPECT_EQ(controller->hits().front().collider->gameObject()->name(), "Block");
    EXPECT_NEAR(controller->hits().front().normal.z, -1.0f, 0.05f);
}

TEST_F(Walker, NonFiniteMoveIsIgnored) {
    Vector3 before = controller->transform()->position();
    controller->Move({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_EQ(controller->transform()->position(), before);
}

}  // namespace
