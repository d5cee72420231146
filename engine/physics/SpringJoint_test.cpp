/*
 * Checks joints by simulating small setups and comparing where the bodies end up with simple
 * statics and momentum sums. The carry tests share a fixture with a kinematic hand and a loose
 * crate, and each connects the two itself. The other tests build their own pair of bodies and look
 * at how well the joint holds them together.
 */
#include "engine/physics/SpringJoint.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/SphereCollider.h"

namespace {

EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// A kinematic hand that carries a crate on a spring, as the carry action does.
class Carry : public ::testing::Test {
  protected:
    // The crate starts 3 units from the hand, far beyond the slack length of 0.1, so the spring
    // pulls from the moment a test sets connectedBody. Until then the joint is left unconnected.
    void SetUp() override {
        GameObject* h = GameObject::Create("Hand");
        h->transform()->SetPosition({0, 2, 0});
        hand = h->AddComponent<Rigidbody>();
        hand->isKinematic = true;
        GameObject* c = GameObject::Create("Crate");
        c->transform()->SetPosition({3, 2, 0});
        c->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        crate = c->AddComponent<Rigidbody>();
        crate->mass = 1.0f;
        joint = h->AddComponent<SpringJoint>();
        joint->autoConfigureConnectedAnchor = false;
        joint->spring = 75.0f;
        joint->damper = 1.0f;
        joint->maxDistance = 0.1f;
    }
    // As a member it is constructed before SetUp runs, so the objects created there already have
    // an engine.
    Engine engine{OneStepPerFrame()};
    Rigidbody* hand = nullptr;
    Rigidbody* crate = nullptr;
    SpringJoint* joint = nullptr;
};

TEST_F(Carry, ConnectedBodyIsPulledToTheHandAndHangsBelowIt) {
    joint->connectedBody = crate;
    // Drag takes the swing out of the crate, which would otherwise still be moving when the offset
    // is measured.
    crate->drag = 2.0f;
    engine.Step(300);
    Vector3 offset = crate->transform()->position() - hand->transform()->position();
    EXPECT_LT(std::abs(offset.x), 0.2f);
    // Hangs where the spring carries its weight: 9.81 / 75 below the slack length.
    EXPECT_NEAR(offset.y, -(0.1f + 9.81f / 75.0f), 0.05f);
}

TEST_F(Carry, FollowsTheHandAndDropsWhenDisconnected) {
    joint->connectedBody = crate;
    crate->drag = 2.0f;
    engine.Step(200);
    hand->transform()->SetPosition({5, 2, 0});
    engine.Step(300);
    EXPECT_NEAR(crate->transform()->position().x, 5.0f, 0.2f);
    // With no connected body and a kinematic hand, PreStep finds nothing it can move and returns.
    // The far anchor and the zero spring therefore add no force to the fall.
    joint->connectedBody = nullptr;
    joint->connectedAnchor = crate->transform()->position() + Vector3(0, 100, 0);
    joint->spring = 0.0f;
    float y = crate->transform()->position().y;
    // In 0.6 s the crate falls about 1.2 m even with a drag of 2, which is just enough for the
    // check below.
    engine.Step(30);
    EXPECT_LT(crate->transform()->position().y, y - 1.0f);
}

TEST(FixedJoint, HoldsTwoBodiesTogether) {
    Engine engine(OneStepPerFrame());
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SphereCollider>();
    auto* ba = a->AddComponent<Rigidbody>();
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({2, 0, 0});
    b->AddComponent<SphereCollider>();
    auto* bb = b->AddComponent<Rigidbody>();
    bb->useGravity = false;
    ba->useGravity = false;
    a->AddComponent<FixedJoint>()->connectedBody = bb;
    // Lets the joint take hold before the kick, so that the kick acts on a connected pair.
    engine.Step(2);
    ba->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    // Half a second at the pair's shared 2.5 m/s puts the middle at 1.25.
    engine.Step(25);
    EXPECT_NEAR(Vector3::Distance(a->transform()->position(), b->transform()->position()), 2.0f, 0.05f);
    // The kick lifts the pair as one: its middle rises at half the kick's speed.
    float middle = (a->transform()->position().y + b->transform()->position().y) * 0.5f;
    EXPECT_NEAR(middle, 2.5f * 0.5f, 0.1f);
}

// A limb hanging from a fixed torso: the joint keeps it attached and its swing limited.
TEST(CharacterJoint, HoldsALimbWithinItsSwingLimit) {
    Engine engine(OneStepPerFrame());
    GameObject* torso = GameObject::Create("Torso");
    torso->transform()->SetPosition({0, 5, 0});
    torso->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* torsoBody = torso->AddComponent<Rigidbody>();
    torsoBody->isKinematic = true;
    GameObject* arm = GameObject::Create("Arm");
    // The arm spans x = 1 to 2 and the torso ends at 0.5, so the boxes start apart and only the
    // joint holds the arm up.
    arm->transform()->SetPosition({1.5f, 5, 0});  // sticking out sideways, free to fall
    arm->AddComponent<BoxCollider>()->size = {1, 0.3f, 0.3f};
    arm->AddComponent<Rigidbody>();
    auto* joint = arm->AddComponent<CharacterJoint>();
    joint->connectedBody = torsoBody;
    // The arm's inner end, which is x = 1.5 - 0.5 = 1 in the world: the shoulder point checked
    // below.
    joint->anchor = {-0.5f, 0, 0};
    joint->axis = {1, 0, 0};
    joint->swingAxis = {0, 0, 1};
    joint->swing1Limit.limit = 30.0f;
    joint->swing2Limit.limit = 30.0f;
    engine.Step(150);
    Vector3 shoulder(1.0f, 5, 0);
    EXPECT_NEAR(Vector3::Distance(arm->transform()->TransformPoint({-0.5f, 0, 0}), shoulder), 0.0f, 0.05f);
    float droop = Vector3::Angle(arm->transform()->right(), Vector3::right);
    // The lower bound proves that the arm really fell. The upper one allows some give beyond the
    // 30° limit.
    EXPECT_GT(droop, 10.0f);
    EXPECT_LT(droop, 40.0f);
}

}  // namespace
