/*
 * Checks collider marking, the collision ignoring that depends on it, and the path lookup. The
 * vehicle's parts cover the cases of the marking rule: a plain collider, a wheel, no collider, and
 * a marker already in place. The tests that need a pedestrian or a path add them on top of the
 * same vehicle.
 */
#include "game/city/pedestrians/BasicFunctions.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/city/pedestrians/IgnorePedestriansCollider.h"
#include "game/city/pedestrians/IgnorePedestriansColliderAdder.h"
#include "game/city/pedestrians/PedestrianRigTesting.h"

namespace {

// A vehicle: a body with a box, a wheel below it, a bare mount, and a part that is already marked.
class IgnoreMarkers : public PedestrianRig {
  protected:
    void SetUp() override {
        PedestrianRig::SetUp();
        vehicle = GameObject::Create("Vehicle");
        body = vehicle->AddComponent<BoxCollider>();
        wheel = Child("Wheel");
        wheel->AddComponent<WheelCollider>();
        mount = Child("Mount");
        marked = Child("Bumper");
        marked->AddComponent<BoxCollider>();
        marked->AddComponent<IgnorePedestriansCollider>();
    }
    GameObject* Child(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(vehicle->transform(), false);
        return go;
    }
    GameObject* vehicle = nullptr;
    BoxCollider* body = nullptr;
    GameObject* wheel = nullptr;
    GameObject* mount = nullptr;
    GameObject* marked = nullptr;
};

TEST_F(IgnoreMarkers, EveryColliderButTheWheelsIsMarkedOnce) {
    // The adder goes on the root only, so a marker elsewhere must come from its walk through the
    // children. The vehicle's own box gets one too.
    vehicle->AddComponent<IgnorePedestriansColliderAdder>();
    Frames(2);
    EXPECT_EQ(vehicle->GetComponents<IgnorePedestriansCollider>().size(), 1u);
    EXPECT_EQ(wheel->GetComponent<IgnorePedestriansCollider>(), nullptr);
    EXPECT_EQ(mount->GetComponent<IgnorePedestriansCollider>(), nullptr);
    // The bumper was marked in SetUp; a count of 1 shows that it was not marked again.
    EXPECT_EQ(marked->GetComponents<IgnorePedestriansCollider>().size(), 1u);
    EXPECT_FALSE(vehicle->GetComponent<IgnorePedestriansColliderAdder>()->doIt);
}

// When the handler asks for it, a revived pedestrian's colliders ignore every marked collider.
TEST_F(IgnoreMarkers, ARevivedPedestrianIgnoresTheMarkedCollidersOnlyWhenAsked) {
    // The marker is added by hand here, so this test does not depend on the adder.
    vehicle->AddComponent<IgnorePedestriansCollider>();
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    Settle();
    CameraAt({1, 0, 0});
    points[0]->HandlePool(false);
    auto* walker = dynamic_cast<PedestrianIndividual*>(points[0]->linkedGenericIndividual.get());
    ASSERT_NE(walker, nullptr);
    // The pedestrian's own collider is its CharacterController, paired below with the vehicle's
    // box.
    Collider* own = walker->GetComponent<CharacterController>();
    // This first check shows that the pair still collides while the option is off, so the later
    // result comes from the option and the revival.
    EXPECT_FALSE(Physics::GetIgnoreCollision(own, body));
    handler->ignorePedestriansCollidersEnabled = true;
    walker->Resurrect("test");
    EXPECT_TRUE(Physics::GetIgnoreCollision(own, body));
}

TEST_F(IgnoreMarkers, APathIsFoundOnTheObjectOrAboveIt) {
    IndividualPath* path = Path("Path", {{0, 0, 0}}, {});
    // The point has no path itself, so the lookup has to climb to a parent. The next line finds
    // the path on the starting object.
    EXPECT_EQ(pedestrians::BasicFunctions::GetParentIndividualPath(points[0]->transform()), path);
    EXPECT_EQ(pedestrians::BasicFunctions::GetParentIndividualPath(path->transform()), path);
    // The vehicle stands outside the path's hierarchy, so the walk passes the root and gives null.
    EXPECT_EQ(pedestrians::BasicFunctions::GetParentIndividualPath(vehicle->transform()), nullptr);
}

}  // namespace
