#include "engine/physics/Joint.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kSwingLimit = 30.0f;
constexpr int kSettleSteps = 150;

EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// Two ragdoll arms, each sticking out sideways from its own fixed torso and
// drooping onto its swing limit, and a loose crate resting on the ground.
class Ragdolls : public ::testing::Test {
  protected:
    struct Arm {
        GameObject* arm = nullptr;
        CharacterJoint* joint = nullptr;
    };

    void SetUp() override {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
        left = MakeArm({0, 5, 0});
        right = MakeArm({10, 5, 0});
        crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({-10, 0.5f, 0});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
        engine.Step(kSettleSteps);
    }

    static Arm MakeArm(const Vector3& shoulder) {
        GameObject* torso = GameObject::Create("Torso");
        torso->transform()->SetPosition(shoulder - Vector3(0.5f, 0, 0));
        torso->AddComponent<BoxCollider>()->size = {1, 1, 1};
        auto* torsoBody = torso->AddComponent<Rigidbody>();
        torsoBody->isKinematic = true;
        Arm a;
        a.arm = GameObject::Create("Arm");
        a.arm->transform()->SetPosition(shoulder + Vector3(0.5f, 0, 0));
        a.arm->AddComponent<BoxCollider>()->size = {1, 0.3f, 0.3f};
        a.arm->AddComponent<Rigidbody>();
        a.joint = a.arm->AddComponent<CharacterJoint>();
        a.joint->connectedBody = torsoBody;
        a.joint->anchor = {-0.5f, 0, 0};
        a.joint->axis = {1, 0, 0};
        a.joint->swingAxis = {0, 0, 1};
        a.joint->swing1Limit.limit = kSwingLimit;
        a.joint->swing2Limit.limit = kSwingLimit;
        return a;
    }

    static float Droop(const Arm& a) { return Vector3::Angle(a.arm->transform()->right(), Vector3::right); }

    // A small weight at the arm's hand, in the arm's compound.
    static void AddHand(const Arm& a) {
        GameObject* hand = GameObject::Create("Hand");
        hand->transform()->SetParent(a.arm->transform(), false);
        hand->transform()->SetLocalPosition({0.5f, 0, 0});
        hand->AddComponent<SphereCollider>()->radius = 0.15f;
    }

    Engine engine{OneStepPerFrame()};
    Arm left, right;
    GameObject* crate = nullptr;
};

TEST_F(Ragdolls, SettleOnTheirSwingLimit) {
    EXPECT_GT(Droop(left), kSwingLimit - 10.0f);
    EXPECT_LT(Droop(left), kSwingLimit + 5.0f);
    EXPECT_NEAR(Droop(left), Droop(right), 0.5f);
}

// Rebuilding a joint takes its rest pose afresh: an arm resting on its limit would drop
// by another limit's worth, so joints of bodies that did not change must be left alone.
TEST_F(Ragdolls, AColliderAddedToAnotherBodyLeavesTheirJointsAlone) {
    const btTypedConstraint* leftLink = left.joint->bulletConstraint();
    const btTypedConstraint* rightLink = right.joint->bulletConstraint();
    ASSERT_NE(leftLink, nullptr);
    float droop = Droop(left);
    GameObject* lid = GameObject::Create("Lid");
    lid->transform()->SetParent(crate->transform(), false);
    lid->transform()->SetLocalPosition({0, 0.6f, 0});
    lid->AddComponent<BoxCollider>()->size = {1, 0.2f, 1};
    engine.Step(50);
    EXPECT_EQ(left.joint->bulletConstraint(), leftLink);
    EXPECT_EQ(right.joint->bulletConstraint(), rightLink);
    EXPECT_NEAR(Droop(left), droop, 1.0f);
}

TEST_F(Ragdolls, ABodyAddedOrRemovedElsewhereLeavesTheirJointsAlone) {
    const btTypedConstraint* leftLink = left.joint->bulletConstraint();
    GameObject* barrel = GameObject::Create("Barrel");
    barrel->transform()->SetPosition({-20, 0.5f, 0});
    barrel->AddComponent<SphereCollider>();
    barrel->AddComponent<Rigidbody>();
    engine.Step(10);
    EXPECT_EQ(left.joint->bulletConstraint(), leftLink);
    Object::Destroy(crate);
    engine.Step(10);
    EXPECT_EQ(left.joint->bulletConstraint(), leftLink);
    // Taking an arm out drops only its own link.
    right.arm->SetActive(false);
    engine.Step(10);
    EXPECT_EQ(left.joint->bulletConstraint(), leftLink);
    EXPECT_EQ(right.joint->bulletConstraint(), nullptr);
}

// The arm's own compound and centre of mass change, so its link is rebuilt, in the pose it rested in.
TEST_F(Ragdolls, AColliderAddedToAnArmKeepsItsRestPose) {
    const btTypedConstraint* rightLink = right.joint->bulletConstraint();
    float droop = Droop(left);
    AddHand(left);
    engine.Step(kSettleSteps);
    EXPECT_EQ(right.joint->bulletConstraint(), rightLink);
    EXPECT_LT(Droop(left), kSwingLimit + 5.0f);
    EXPECT_NEAR(Droop(left), droop, 5.0f);
    Vector3 shoulder(0, 5, 0);
    EXPECT_NEAR(Vector3::Distance(left.arm->transform()->TransformPoint({-0.5f, 0, 0}), shoulder), 0.0f,
                0.05f);
}

}  // namespace
