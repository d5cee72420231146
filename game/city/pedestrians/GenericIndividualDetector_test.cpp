/*
 * Frightens a spawned pedestrian, feeds its collider to a detector by hand and checks the reset
 * twice: at once, when it is idle with no time left, and a frame later, when a new state has been
 * drawn.
 */
#include "game/city/pedestrians/GenericIndividualDetector.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/city/pedestrians/PedestrianRigTesting.h"

namespace {

TEST_F(PedestrianRig, TheDetectorCalmsAScaredPedestrianWhichDrawsANewStateNextFrame) {
    Path("Path", {{0, 0, 0}, {10, 0, 0}}, {Template("Walker")});
    Settle();
    CameraAt({0, 0, 5});
    points[0]->HandlePool(false);
    auto* walker = dynamic_cast<PedestrianIndividual*>(points[0]->linkedGenericIndividual.get());
    ASSERT_NE(walker, nullptr);
    walker->OnTriggerEnter(*touchCollider);
    walker->agent->SetEnabled(true);
    // Thirty seconds is far longer than the test runs, so the panic cannot end by itself before
    // the detector acts.
    walker->GoToSafeZone(points[1]->transform(), 30.0f);
    ASSERT_EQ(walker->state, GenericIndividual::cState::scared);

    GameObject* go = GameObject::Create("Detector");
    auto* detector = go->AddComponent<GenericIndividualDetector>();
    auto* sphere = go->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_FLOAT_EQ(sphere->radius, 2.0f);
    detector->OnTriggerEnter(*walker->GetComponent<CharacterController>());
    EXPECT_EQ(walker->state, GenericIndividual::cState::idle);
    EXPECT_FALSE(walker->lastSafeZone);
    EXPECT_EQ(walker->actualAnimation, "Idle");
    EXPECT_EQ(walker->randomNormalStateCounter, 0.0f);
    Frames(1);
    // Default state times start at 4 s, so the counter stays above 3 after one frame.
    EXPECT_GT(walker->randomNormalStateCounter, 3.0f) << "a new state was drawn";
}

}  // namespace
