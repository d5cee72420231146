/*
 * Tests how paths build, share and give up their pools, and how they fill up and link their
 * points. The tests lay out templates and paths with the rig, start the handler where one is
 * needed, and let frames pass so that the paths' own start code runs. Pools are then checked
 * through the static list that all paths share, points through each path's own list. Settings such
 * as density are changed before the handler starts, since they are read during that start-up.
 */
#include "game/city/pedestrians/IndividualPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/pedestrians/PedestrianRigTesting.h"

namespace {

// Two paths list A and one lists B, so two pools are expected, not three, and A's pool links two
// paths.
TEST_F(PedestrianRig, PathsListingTheSameTemplateShareOnePoolOfNineCopies) {
    PedestrianIndividual* a = Template("A");
    PedestrianIndividual* b = Template("B");
    IndividualPath* first = Path("First", {{0, 0, 0}}, {a});
    IndividualPath* second = Path("Second", {{5, 0, 0}}, {a});
    IndividualPath* third = Path("Third", {{9, 0, 0}}, {b});
    StartHandler();
    Frames(1);
    auto& pools = IndividualPath::GenericIndividualPoolList;
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0]->baseTemplate.get(), a);
    EXPECT_EQ(pools[0]->genericIndividualList.size(), 9u);
    EXPECT_EQ(pools[0]->linkedIndividualPath.size(), 2u);
    EXPECT_EQ(pools[1]->genericIndividualList.size(), 9u);
    EXPECT_EQ(pools[0]->genericIndividualList[0]->gameObject()->name(), "A_1");
    // The pool counter is static, so the expected suffix is taken relative to it. A's pool is the
    // first of the two built here and carries the number one below the counter's final value.
    EXPECT_EQ(pools[0]->genericIndividualList[0]->transform()->parent()->name(),
              "A_Pool_" + std::to_string(GenericIndividualPool::GENERIC_INDIVIDUAL_POOL_INDEX - 1));
    EXPECT_EQ(pools[0]->genericIndividualList[0]->transform()->parent()->parent()->name(),
              "INDIVIDUALS_CONTAINER");

    // Pools of other paths are skipped.
    Settle();
    // One draw could hit the right pool by luck, so it is repeated. The copies are not switched
    // on, so they stay free and 20 draws succeed from nine copies.
    for (int i = 0; i < 20; ++i) {
        GenericIndividual* free = third->GetFreeGenericIndividualPool();
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(free->gameObject()->name().substr(0, 2), "B_");
    }
    EXPECT_NE(first->GetFreeGenericIndividualPool(), nullptr);
    EXPECT_NE(second->GetFreeGenericIndividualPool(), nullptr);
}

TEST_F(PedestrianRig, APathHandsOutEachFreeCopyOnceThenNone) {
    Path("Path", {{0, 0, 0}}, {Template("A")});
    Settle();
    IndividualPath* path = points[0]->linkedPath.get();
    for (int i = 0; i < 9; ++i) {
        GenericIndividual* copy = path->GetFreeGenericIndividualPool();
        ASSERT_NE(copy, nullptr);
        // Being active is what marks a copy as taken; without this line the path would keep
        // finding free copies and the tenth draw would not be empty.
        copy->gameObject()->SetActive(true);
    }
    EXPECT_EQ(path->GetFreeGenericIndividualPool(), nullptr);
}

TEST_F(PedestrianRig, HalfWayPointsFillAPathUpToItsDensityAndCloseTheLoop) {
    IndividualPath* path = Path("Path", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {Template("A")});
    path->autoHalfWayPoints = true;
    path->density = 5;
    StartHandler();
    Frames(1);
    // Six points, twice the three given, although the density is 5: the count may end above the
    // density.
    ASSERT_EQ(path->NormalIndividualPathPointList.size(), 6u);
    std::vector<IndividualPathPoint*> byName;
    for (const auto& p : path->NormalIndividualPathPointList) byName.push_back(p.get());
    // The loop is closed in name order, so the check sorts the same way and does not rely on the
    // order of the list. The zero-padded numbers make text order match numeric order.
    std::sort(byName.begin(), byName.end(),
              [](auto* x, auto* y) { return x->gameObject()->name() < y->gameObject()->name(); });
    for (size_t i = 0; i < byName.size(); ++i) {
        EXPECT_EQ(byName[i]->gameObject()->name(), "NormalPoint_000" + std::to_string(i + 1));
        // The modulo closes the ring: for the last of six points, (5 + 1) % 6 is 0, the first one.
        IndividualPathPoint* next = byName[(i + 1) % byName.size()];
        EXPECT_EQ(byName[i]->LinkedNormalIndividualPoint.get(), next);
        EXPECT_EQ(next->LinkedNormalIndividualPointReverse.get(), byName[i]);
        // The walkers follow the new links too.
        ASSERT_EQ(byName[i]->LinkedTotalIndividualPathPointList.size(), 1u);
        // GetRandomPathPoint draws from this list and not from the link itself, so a stale list
        // would send walkers along the old route.
        EXPECT_EQ(byName[i]->LinkedTotalIndividualPathPointList[0].get(), next);
        EXPECT_EQ(byName[i]->linkedPath.get(), path);
    }
}

TEST_F(PedestrianRig, ADensityAboveTheHandlersLimitIsClampedAndAFullPathKeepsItsPoints) {
    handler->maxDensity = 2;
    IndividualPath* path = Path("Path", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {Template("A")});
    path->autoHalfWayPoints = true;
    path->density = 50;
    StartHandler();
    Frames(1);
    // The wanted 50 is cut to the limit of 2. Three points already exceed that, so none are added
    // and none are removed.
    EXPECT_EQ(path->density, 2);
    EXPECT_EQ(path->NormalIndividualPathPointList.size(), 3u);
}

TEST_F(PedestrianRig, AChildWithoutAPointIsReportedAndSkipped) {
    IndividualPath* path = Path("Path", {{0, 0, 0}}, {Template("A")});
    GameObject::Create("Lamp")->transform()->SetParent(path->transform(), false);
    StartHandler();
    Frames(1);
    EXPECT_EQ(path->NormalIndividualPathPointList.size(), 1u);
    EXPECT_TRUE(
        log.Contains("WARNING: Lamp is not a IndividualPathPoint but it's inside a IndividualPath Path"));
}

// StartHandler is not called here, so the points' Start finds no handler and logs the warning.
TEST_F(PedestrianRig, WithoutAHandlerPathsAndPointsStayInertAndSayWhy) {
    Path("Path", {{0, 0, 0}}, {Template("A")});
    Frames(1);
    EXPECT_TRUE(IndividualPath::GenericIndividualPoolList.empty());
    EXPECT_TRUE(log.Contains("Warning: There is no IndividualHandler in the scene!"));
}

// A pool goes with the last path that draws from it; at scene end nothing is left.
TEST_F(PedestrianRig, DestroyedPathsTakeTheirPoolsAlong) {
    PedestrianIndividual* a = Template("A");
    IndividualPath* first = Path("First", {{0, 0, 0}}, {a});
    IndividualPath* second = Path("Second", {{5, 0, 0}}, {a, Template("B")});
    StartHandler();
    Frames(1);
    ASSERT_EQ(IndividualPath::GenericIndividualPoolList.size(), 2u);
    // B was listed by the second path alone, so its pool goes with that path, while A's pool stays
    // with one link left. The frame that follows lets the destruction take effect before the
    // check.
    Object::Destroy(second->gameObject());
    Frames(1);
    ASSERT_EQ(IndividualPath::GenericIndividualPoolList.size(), 1u);
    EXPECT_EQ(IndividualPath::GenericIndividualPoolList[0]->baseTemplate.get(), a);
    EXPECT_EQ(IndividualPath::GenericIndividualPoolList[0]->linkedIndividualPath.size(), 1u);
    Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_TRUE(IndividualPath::GenericIndividualPoolList.empty());
}

}  // namespace
