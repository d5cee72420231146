#include "game/city/pedestrians/IndividualPathPoint.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/city/pedestrians/PedestrianRigTesting.h"
#include "game/framework/foundation/BasicDefines.h"

namespace {

// One point at the origin with the camera `distance` away along x.
struct SpawnCase {
    const char* name;
    bool startWithPedestrian;  // the point holds a pedestrian before the step under test
    bool driving;
    float distance;
    bool playerInPoint;
    bool expectPedestrian;
};

std::ostream& operator<<(std::ostream& os, const SpawnCase& c) {
    return os << c.name;
}

class SpawnByDistance : public PedestrianRig, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnByDistance, ThePointHoldsAPedestrianOnlyWithinItsReach) {
    const SpawnCase& c = GetParam();
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    Settle();
    IndividualPathPoint* point = points[0];
    if (c.startWithPedestrian) {
        CameraAt({1, 0, 0});
        point->HandlePool(false);
        ASSERT_TRUE(point->linkedGenericIndividual);
        ASSERT_EQ(fps->predestian, 1);
    }
    fps->driving = c.driving;
    if (c.playerInPoint) point->OnTriggerEnter(*touchCollider);
    CameraAt({c.distance, 0, 0});
    point->HandlePool(false);

    EXPECT_EQ(static_cast<bool>(point->linkedGenericIndividual), c.expectPedestrian);
    EXPECT_EQ(LiveCopies(), c.expectPedestrian ? 1 : 0);
    EXPECT_EQ(fps->predestian, c.expectPedestrian ? 1 : 0) << "the player counts the live pedestrians";
}

INSTANTIATE_TEST_SUITE_P(
    Pedestrians, SpawnByDistance,
    ::testing::Values(
        // On foot the reach is the handler's working distance, 40; driving it is 200; both exclusive.
        SpawnCase{"OnFootJustInsideSpawns", false, false, 39.9f, false, true},
        SpawnCase{"OnFootAtTheEdgeDoesNot", false, false, 40.0f, false, false},
        SpawnCase{"DrivingJustInsideSpawns", false, true, 199.9f, false, true},
        SpawnCase{"DrivingAtTheEdgeDoesNot", false, true, 200.0f, false, false},
        // The player standing in an empty point keeps it empty.
        SpawnCase{"PlayerInThePointKeepsItEmpty", false, false, 10.0f, true, false},
        SpawnCase{"OnFootInsideStays", true, false, 39.9f, false, true},
        SpawnCase{"OnFootAtTheEdgeGoes", true, false, 40.0f, false, false},
        SpawnCase{"DrivingAt150Stays", true, true, 150.0f, false, true},
        SpawnCase{"DrivingAtTheEdgeGoes", true, true, 200.0f, false, false},
        // Getting out of the car at 100 sends the pedestrians between 40 and 200 away.
        SpawnCase{"OnFootAt100Goes", true, false, 100.0f, false, false},
        // ...but the player standing in the point does not keep its pedestrian.
        SpawnCase{"PlayerInThePointDoesNotKeepAPedestrian", true, false, 40.0f, true, false}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

TEST_F(PedestrianRig, LeavingThePointLetsItSpawnOnItsNextPass) {
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    Settle();
    CameraAt({5, 0, 0});
    points[0]->OnTriggerEnter(*touchCollider);
    points[0]->HandlePool(false);
    EXPECT_FALSE(points[0]->linkedGenericIndividual);
    points[0]->OnTriggerExit(*touchCollider);
    points[0]->HandlePool(false);
    EXPECT_TRUE(points[0]->linkedGenericIndividual);
}

TEST_F(PedestrianRig, OtherCollidersDoNotCountAsThePlayer) {
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    touch->SetTag("Player");
    points[0]->OnTriggerEnter(*touchCollider);
    EXPECT_FALSE(points[0]->go);
}

// A despawned pedestrian is parked far away, its point is free and its copy waits for the next spawn.
TEST_F(PedestrianRig, ADespawnedPedestrianIsParkedAndItsPointFreed) {
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    Settle();
    CameraAt({1, 0, 0});
    points[0]->HandlePool(false);
    GenericIndividual* walker = points[0]->linkedGenericIndividual.get();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->basePathPoint.get(), points[0]);
    CameraAt({100, 0, 0});
    points[0]->HandlePool(false);
    EXPECT_FALSE(walker->gameObject()->activeSelf());
    EXPECT_EQ(walker->transform()->position(), foundation::BasicDefines::TOO_FAR_POSITION);
    EXPECT_FALSE(points[0]->linkedGenericIndividual);
    EXPECT_EQ(fps->predestian, 0);
}

TEST_F(PedestrianRig, AtTheGlobalCapTheChosenCopyIsSwitchedOffAndThePointStaysEmpty) {
    Path("Path", {{0, 0, 0}}, {Template("Walker")});
    Settle();
    fps->predestian = fps->predestianmax;
    CameraAt({1, 0, 0});
    points[0]->HandlePool(false);
    EXPECT_FALSE(points[0]->linkedGenericIndividual);
    EXPECT_EQ(LiveCopies(), 0);
    EXPECT_EQ(fps->predestian, fps->predestianmax);
}

// Eight points near the camera, nine copies, a cap of three: the handler's passes fill three points.
TEST_F(PedestrianRig, TheHandlersPassesSpawnUpToTheGlobalCap) {
    std::vector<Vector3> at;
    for (int i = 0; i < 8; ++i) at.push_back({static_cast<float>(i), 0, 0});
    Path("Path", at, {Template("Walker")});
    fps->predestianmax = 3;
    CameraAt({0, 0, 5});
    StartHandler();
    Seconds(3.5f);
    int held = 0;
    for (IndividualPathPoint* p : points) held += p->linkedGenericIndividual ? 1 : 0;
    EXPECT_EQ(held, 3);
    EXPECT_EQ(LiveCopies(), 3);
    EXPECT_EQ(fps->predestian, 3);
}

TEST_F(PedestrianRig, RandomPathPointFollowsTheCandidatesWeights) {
    Path("Path", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {});
    IndividualPathPoint* from = points[0];
    // Candidates: the next normal point (weight 100), then a special one with weight 0.
    points[2]->probability = 0;
    from->LinkedSpecialIndividualPathPointList = {points[2]};
    from->RebuildCandidateList();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(from->GetRandomPathPoint(), points[1]);

    points[1]->probability = 25;
    points[2]->probability = 75;
    from->RebuildCandidateList();
    int second = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) second += from->GetRandomPathPoint() == points[2] ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(second) / kDraws, 0.75, 0.03);

    // All weights 0: the first candidate.
    points[1]->probability = 0;
    points[2]->probability = 0;
    from->RebuildCandidateList();
    EXPECT_EQ(from->GetRandomPathPoint(), points[1]);
    from->LinkedNormalIndividualPoint = nullptr;
    from->LinkedSpecialIndividualPathPointList.clear();
    from->RebuildCandidateList();
    EXPECT_EQ(from->GetRandomPathPoint(), nullptr);
}

}  // namespace

namespace {

// A copy whose height band leaves out the point is not switched on: the point stays free and the
// player's count is not raised for a pedestrian that is not out.
TEST_F(PedestrianRig, ACopyLeftOffByItsHeightBandIsNotCounted) {
    PedestrianIndividual* t = Template("Walker");
    t->heightWorkingRange = Vector2(-1.0f, 1.0f);
    Path("Path", {{0, 5, 0}}, {t});
    Settle();
    CameraAt({1, 5, 0});
    points[0]->HandlePool(false);
    EXPECT_FALSE(points[0]->linkedGenericIndividual);
    EXPECT_EQ(LiveCopies(), 0);
    EXPECT_EQ(fps->predestian, 0);
}

}  // namespace
