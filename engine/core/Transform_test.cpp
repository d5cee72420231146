/*
 * Exercises the transform through its public calls: parenting, euler angles, turning, version
 * counting and refusal of bad input. Each test sets up an Engine before it creates objects, then
 * compares poses within a small tolerance. Versions are compared exactly, because they count how
 * often a subtree was marked.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// The tolerance is absolute and per axis, which absorbs float rounding from sines and matrix
// inverses at the small coordinates used here.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, ChildFollowsParentPoseAndScale) {
    Engine engine;
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    // With false the child keeps its local numbers, so the local position set next is measured in
    // the parent's turned and scaled space.
    child->SetParent(parent, false);
    child->SetLocalPosition({0, 0, 1});
    // Local z 1 is doubled by the scale to 2, turned onto +X and added to the parent's 10.
    ExpectNear(child->position(), {12, 0, 0});  // forward of a 90° yaw is +X
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
    // The child's cache was filled by the reads above, so this also checks that moving a parent
    // makes it stale. The offset of 2 along X remains.
    parent->SetPosition({0, 5, 0});
    ExpectNear(child->position(), {2, 5, 0});
}

TEST(TransformTest, ReparentingKeepsWorldPoseWhenAsked) {
    Engine engine;
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    parent->SetPosition({3, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 45, 0));
    child->SetPosition({1, 2, 3});
    child->SetParent(parent, true);
    ExpectNear(child->position(), {1, 2, 3});
    // Going back to the root must turn the local values into world ones again, undoing the 45° yaw
    // taken into account before.
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {1, 2, 3});
    ExpectNear(child->eulerAngles(), {0, 0, 0});
}

TEST(TransformTest, EulerReadBackInZeroTo360) {
    Engine engine;
    Transform* t = GameObject::Create("T")->transform();
    // -10 reads back as 350 and 370 as 10; the tolerance is wider because the angles pass through
    // a quaternion.
    t->SetEulerAngles({-10, 370, 0});
    ExpectNear(t->eulerAngles(), {350, 10, 0}, 1e-3f);
}

TEST(TransformTest, RotateAroundAndLookAt) {
    Engine engine;
    Transform* t = GameObject::Create("T")->transform();
    t->SetPosition({1, 0, 0});
    t->RotateAround(Vector3::zero, Vector3::up, 90);
    // The offset (1, 0, 0) from the pivot swings to -Z under a 90° yaw. From there the target at z
    // 5 lies straight along +Z.
    ExpectNear(t->position(), {0, 0, -1});
    t->LookAt(Vector3(0, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
}

TEST(TransformTest, VersionChangesThroughParents) {
    Engine engine;
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    child->SetParent(parent);
    // Copied by value on purpose: version() returns a reference, which would follow the change and
    // make the comparison useless.
    uint64_t before = child->version();
    parent->SetPosition({1, 1, 1});
    EXPECT_NE(child->version(), before);
}

TEST(TransformTest, ChildByIndexIsChecked) {
    Engine engine;
    Transform* t = GameObject::Create("T")->transform();
    // With no children, even index 0 is out of range.
    EXPECT_EQ(t->GetChild(0), nullptr);
    EXPECT_EQ(t->Find("missing/part"), nullptr);
}

TEST(TransformTest, NotANumberIsRefused) {
    Engine engine;
    Transform* t = GameObject::Create("T")->transform();
    t->SetPosition({1, 2, 3});
    t->SetPosition({std::nanf(""), 0, 0});
    ExpectNear(t->position(), {1, 2, 3});
}

// Placing and turning at once under a moved, turned and scaled parent lands where the two calls one after
// the other land, and marks the hierarchy below once.
TEST(TransformTest, PositionAndRotationAtOnceMatchTheTwoCallsAndMarkOnce) {
    Engine engine;
    // Builds parent, child and grandchild and returns the middle one. The uneven scale and turn on
    // the parent make the conversion to local space matter.
    auto parentOf = [](const char* name) {
        Transform* parent = GameObject::Create(name)->transform();
        parent->SetPosition({3, -1, 7});
        parent->SetRotation(Quaternion::Euler(10, 70, -20));
        parent->SetLocalScale({2, 1, 0.5f});
        Transform* child = GameObject::Create("C")->transform();
        child->SetParent(parent, false);
        GameObject::Create("G")->transform()->SetParent(child, false);
        return child;
    };
    Transform* once = parentOf("P1");
    Transform* twice = parentOf("P2");
    const Vector3 place(4, 2, -6);
    const Quaternion turn = Quaternion::Euler(-30, 200, 15);
    // The grandchild's version rises once per marking pass, so it tells one pass from two.
    const uint64_t before = once->GetChild(0)->version();
    once->SetPositionAndRotation(place, turn);
    EXPECT_EQ(once->GetChild(0)->version(), before + 1);
    twice->SetRotation(turn);
    twice->SetPosition(place);
    ExpectNear(once->position(), twice->position());
    ExpectNear(once->forward(), twice->forward());
    ExpectNear(once->up(), twice->up());
    // Comparing the two results alone would pass if both were wrong in the same way, so one is
    // also held against the requested place.
    ExpectNear(once->position(), place);
}

TEST(TransformTest, PositionAndRotationAtOnceRefuseOnlyThePartThatIsNotANumber) {
    Engine engine;
    Transform* t = GameObject::Create("T")->transform();
    t->SetPositionAndRotation({1, 2, 3}, Quaternion::identity);
    // The position keeps its old value while the yaw lands, turning forward to +X. The next call
    // swaps the roles: the place changes and the yaw stays.
    t->SetPositionAndRotation({std::nanf(""), 0, 0}, Quaternion::Euler(0, 90, 0));
    ExpectNear(t->position(), {1, 2, 3});
    ExpectNear(t->forward(), {1, 0, 0});
    t->SetPositionAndRotation({5, 5, 5}, Quaternion(std::nanf(""), 0, 0, 1));
    ExpectNear(t->position(), {5, 5, 5});
    ExpectNear(t->forward(), {1, 0, 0});
}

}  // namespace
