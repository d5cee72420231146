/*
 * Drives one pooled pedestrian through touch, wandering, panic, hits, death and revival, and
 * checks its state, animation, life and links. The base fixture spawns it on a two-point path near
 * the camera, and most scenarios start by touching it, since an untouched one stays idle. A
 * derived fixture adds money pickups and a message display to observe what a kill sets off. Time
 * advances only through the frame and second helpers, so durations are tested by stopping just
 * before and just after a limit.
 */
#include "game/city/pedestrians/GenericIndividual.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/city/pedestrians/CatchableItem.h"
#include "game/city/pedestrians/CatchableItemsHandler.h"
#include "game/city/pedestrians/PedestrianRigTesting.h"
#include "game/city/pedestrians/ScaryZone.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/foundation/BasicDefines.h"

namespace {

using State = GenericIndividual::cState;

// One pedestrian spawned at the first of two linked points next to the camera.
class Walker : public PedestrianRig {
  protected:
    void SetUp() override {
        PedestrianRig::SetUp();
        Path("Path", {{0, 0, 0}, {10, 0, 0}}, {Template("Walker")});
        Settle();
        CameraAt({0, 0, 5});
        // Takes a copy from the pool and links it to the first point, which is where the next line
        // finds it.
        points[0]->HandlePool(false);
        walker = dynamic_cast<PedestrianIndividual*>(points[0]->linkedGenericIndividual.get());
        ASSERT_NE(walker, nullptr);
    }

    // The player touches the pedestrian; its agent stays on (there is no mesh under it, so it never moves).
    void Touch() {
        walker->OnTriggerEnter(*touchCollider);
        walker->agent->SetEnabled(true);
    }

    PedestrianIndividual* walker = nullptr;
};

TEST_F(Walker, AnUntouchedPedestrianStaysIdleWithItsAgentOff) {
    ASSERT_TRUE(walker->targetPathPoint);
    // Ten seconds exceeds the longest state time of 9 s, so a running state timer would have led
    // to a new draw by now.
    Seconds(10.0f);
    EXPECT_EQ(walker->state, State::idle);
    EXPECT_FALSE(walker->agent->enabled());
    EXPECT_EQ(walker->actualAnimation, "Idle");
}

TEST_F(Walker, TheStateRollFollowsTheWeights) {
    Touch();
    // One slot for each of the seven states, indexed by the enum value.
    std::array<int, 7> count{};
    constexpr int kRolls = 6000;
    for (int i = 0; i < kRolls; ++i) {
        // Forcing skips the wait for the current state's time, so each pass is a fresh draw.
        walker->GoToRandomNormalState(true);
        ++count[static_cast<size_t>(walker->state)];
    }
    // The weights 20, 75 and 5 add up to 100, giving shares of 0.20, 0.75 and 0.05. Over 6000
    // draws the tolerances are about three and a half standard deviations or more, so a chance
    // failure is rare.
    EXPECT_NEAR(count[static_cast<size_t>(State::idle)] / double(kRolls), 0.20, 0.02);
    EXPECT_NEAR(count[static_cast<size_t>(State::walking)] / double(kRolls), 0.75, 0.02);
    EXPECT_NEAR(count[static_cast<size_t>(State::running)] / double(kRolls), 0.05, 0.01);
    // The three counts must add up to all the draws, which rules out any other state.
    EXPECT_EQ(count[static_cast<size_t>(State::idle)] + count[static_cast<size_t>(State::walking)] +
                  count[static_cast<size_t>(State::running)],
              kRolls);
}

// A rolled state lasts its drawn time, 4 to 9 s, before the next roll.
TEST_F(Walker, ARolledStateLastsItsDrawnTime) {
    Touch();
    walker->GoToRandomNormalState(true);
    const float counter = walker->randomNormalStateCounter;
    // The lower bound sits slightly under 4 s to leave room for a frame's time already taken off
    // the drawn value.
    EXPECT_GE(counter, 3.9f);
    EXPECT_LE(counter, 9.0f);
    // Without force the call only takes one frame off the counter while time remains.
    walker->GoToRandomNormalState(false);
    EXPECT_NEAR(walker->randomNormalStateCounter, counter - 1.0f / kFps, 1e-4f);
}

TEST_F(Walker, AShotMakesATouchedPedestrianPanicForNineSeconds) {
    // The flag is up only during the touch, so the panic has to start inside that call and not on
    // a later frame.
    fps->shooted = true;
    Touch();
    fps->shooted = false;
    EXPECT_EQ(walker->state, State::scared);
    EXPECT_TRUE(walker->scared);
    EXPECT_EQ(walker->actualAnimation, "Run");
    ASSERT_TRUE(walker->lastSafeZone);
    EXPECT_EQ(walker->lastSafeZone.get(), walker->targetPathPoint->transform())
        << "it runs to its next point";
    // The panic lasts 9 s: it still holds at 8.8 s and must be over at 9.2 s.
    Seconds(8.8f);
    EXPECT_EQ(walker->state, State::scared);
    Seconds(0.4f);
    EXPECT_NE(walker->state, State::scared);
    EXPECT_TRUE(walker->GetNormalState());
}

TEST_F(Walker, WithoutAShotATouchedPedestrianKeepsWandering) {
    Touch();
    // Longer than the 9 s maximum state time, so the check spans at least one new draw.
    Seconds(12.0f);
    EXPECT_NE(walker->state, State::scared);
    EXPECT_FALSE(walker->scared);
}

// A non-lethal hit stops the pedestrian for a moment; then it moves and looks as before, and a revived
// copy never starts frozen.
TEST_F(Walker, ANonLethalHitStopsThePedestrianOnlyForAMoment) {
    Touch();
    // A forced 20 s walk keeps a random draw from changing the speed or animation while the hit is
    // examined.
    walker->GoToWalk(true, 20.0f);
    ASSERT_GT(walker->GetAgentSpeedByState(), 0.0f);
    // Life goes from 100 to 40. The null killer shows that a hit needs no known source.
    walker->ReceiveHit(nullptr, Vector3::zero, walker->transform()->position(), 60.0f, 1.0f);
    EXPECT_FLOAT_EQ(walker->actualLife, 40.0f);
    EXPECT_NE(walker->state, State::dead);
    EXPECT_TRUE(walker->actualAnimation == "Shooted_1" || walker->actualAnimation == "Shooted_2");
    EXPECT_EQ(walker->GetAgentSpeedByState(), 0.0f);
    // Long enough for the hit reaction to run out, after which the walking speed and animation
    // must return without a new state call.
    Seconds(0.4f);
    EXPECT_EQ(walker->GetAgentSpeedByState(), walker->walkingSpeed);
    EXPECT_EQ(walker->actualAnimation, "Walk");

    // The second hit leaves 30 life and starts another reaction, so the revival happens while the
    // pedestrian is still stopped.
    walker->ReceiveHit(nullptr, Vector3::zero, walker->transform()->position(), 10.0f, 1.0f);
    ASSERT_GT(walker->handlingHitReceivement, 0.0f);
    walker->Resurrect("test");
    EXPECT_EQ(walker->handlingHitReceivement, 0.0f);
    EXPECT_FLOAT_EQ(walker->actualLife, walker->baseLife);
}

TEST_F(Walker, ALethalHitKillsAndAHitOnTheDeadDoesNothing) {
    handler->createScaryZonesOnIndividualsHit = true;
    handler->scaryZoneList.clear();
    GameObject* zoneObj = GameObject::Create("Zone");
    handler->scaryZoneList.emplace_back(zoneObj->AddComponent<pedestrians::ScaryZone>());
    // A second zone gives the index somewhere to move, so using one zone shows as a step to 1.
    handler->scaryZoneList.emplace_back(GameObject::Create("Zone 2")->AddComponent<pedestrians::ScaryZone>());
    handler->scaryZoneTimerList = {0.0f, 0.0f};
    // Damage equal to the full life of 100 leaves exactly 0, which must already count as death.
    walker->ReceiveHit(nullptr, Vector3::zero, walker->transform()->position(), 100.0f, 1.0f);
    EXPECT_EQ(walker->state, State::dead);
    EXPECT_EQ(handler->scaryZoneIndex, 1);

    walker->actualLife = 100.0f;  // as the first-person kill leaves it
    walker->ReceiveHit(nullptr, Vector3::zero, walker->transform()->position(), 30.0f, 1.0f);
    EXPECT_FLOAT_EQ(walker->actualLife, 100.0f);
    EXPECT_EQ(walker->handlingHitReceivement, 0.0f) << "no hit reaction on a body";
    EXPECT_EQ(handler->scaryZoneIndex, 1) << "no scary zone for a body";
}

// The weapons' kill: dead, life back to 100, body gone 1.5 s later with its death effect on show.
TEST_F(Walker, AShotBodyIsRemovedAfterOneAndAHalfSeconds) {
    walker->GoToDead();
    walker->actualLife = 100.0f;
    walker->deadtime();
    // The effect is found by its place in the hierarchy, so this depends on the child order of the
    // template.
    Transform* effect = walker->transform()->GetChild(0)->GetChild(1);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    // The two waits add up to 1.6 s and so bracket the 1.5 s removal.
    Seconds(1.4f);
    EXPECT_TRUE(walker->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(walker->gameObject()->activeSelf());
    // The point must drop its link along with the body, or it would go on holding a copy that is
    // back in the pool.
    EXPECT_FALSE(points[0]->linkedGenericIndividual);
    EXPECT_EQ(fps->predestian, 0);
    EXPECT_EQ(walker->transform()->position(), foundation::BasicDefines::TOO_FAR_POSITION);
}

TEST_F(Walker, ABlownUpBodyGoesAfterATenthWithoutItsDeathEffect) {
    walker->GoToDead();
    // Sent by name, so this also covers the method's registration for messages.
    walker->SendMessage("deadtime2");
    Transform* effect = walker->transform()->GetChild(0)->GetChild(1);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    Frames(4);
    EXPECT_TRUE(walker->gameObject()->activeSelf());
    Frames(2);
    EXPECT_FALSE(walker->gameObject()->activeSelf());
}

TEST_F(Walker, ARevivedCopyStandsAtOneAndAQuarterItsTemplatesScaleTimesTheMultiplier) {
    handler->individualsScaleMultiplier = 2.0f;
    walker->Resurrect("test");
    // For a template of scale 1 this is 1 x 1.25 x 2 = 2.5 on each axis.
    EXPECT_EQ(walker->transform()->localScale(), Vector3(2.5f, 2.5f, 2.5f));
}

// The city's kill hook: a money pickup three kills in ten, and the heads-up message.
class KillHook : public Walker {
  protected:
    void SetUp() override {
        Walker::SetUp();
        GameObject* items = GameObject::Create("Items");
        money = items->AddComponent<CatchableItemsHandler>();
        CatchableItemsHandler::Singleton = money;
        for (int i = 0; i < 9; ++i) {
            GameObject* copy = GameObject::Create("Money " + std::to_string(i));
            copy->SetActive(false);
            money->CatchableItemMoneyList.emplace_back(copy->AddComponent<CatchableItem>());
        }
        GameObject* hudObj = GameObject::Create("HUD");
        hudObj->SetActive(false);
        hud = hudObj->AddComponent<MainHUD>();
        hud->BasicMessage = hudObj->AddComponent<Text>();
        MainHUD::Singleton = hud;
    }
    void TearDown() override {
        // The singletons are static and outlive the test, so they are cleared before the base
        // teardown to keep later tests from reaching these objects.
        CatchableItemsHandler::Singleton = nullptr;
        MainHUD::Singleton = nullptr;
        Walker::TearDown();
    }

    int Drops(int kills) {
        int drops = 0;
        for (int i = 0; i < kills; ++i) {
            // Each round needs a revival first, because a pedestrian that is already dead ignores
            // a further death.
            walker->Resurrect("test");
            const int before = money->CatchableItemMoneyIndex;
            walker->GoToDead();
            // Tests for a change rather than an increase, so an index that wraps round to 0 still
            // counts as a drop.
            drops += money->CatchableItemMoneyIndex != before ? 1 : 0;
        }
        return drops;
    }

    CatchableItemsHandler* money = nullptr;
    MainHUD* hud = nullptr;
};

TEST_F(KillHook, ThreeKillsInTenDropMoney) {
    constexpr int kKills = 3000;
    // Over 3000 kills the tolerance is about three standard deviations of a 0.30 chance.
    EXPECT_NEAR(Drops(kKills) / double(kKills), 0.30, 0.025);
}

TEST_F(KillHook, TheKillIsAnnouncedAndASecondDeathDoesNothing) {
    walker->hudName = "PEDESTRIAN";
    // Certainty replaces the usual chance, so exactly one drop can be expected.
    money->probabilityToThrowSomething = 100.0f;
    walker->GoToDead();
    EXPECT_EQ(hud->BasicMessage->text, "YOU HAVE KILLED A PEDESTRIAN!");
    EXPECT_FLOAT_EQ(hud->basicMessageCounter, 1.0f);
    EXPECT_EQ(money->CatchableItemMoneyIndex, 1);
    // Emptied so that a repeated announcement would show up.
    hud->BasicMessage->text.clear();
    walker->GoToDead();
    walker->Kill();
    EXPECT_EQ(money->CatchableItemMoneyIndex, 1);
    EXPECT_TRUE(hud->BasicMessage->text.empty());
}

// Nothing keeps an entry for a pedestrian that is destroyed.
TEST_F(Walker, ADestroyedPedestrianLeavesNoEntryBehind) {
    Frames(1);
    // Counts the pedestrian's entries in the global list, the pools and the handler's object list;
    // the expected 3 is one in each.
    auto listed = [this] {
        int n = 0;
        for (const auto& r : IndividualHandler::GenericIndividualList) n += r.get() == walker ? 1 : 0;
        for (const auto& pool : IndividualPath::GenericIndividualPoolList)
            for (const auto& r : pool->genericIndividualList) n += r.get() == walker ? 1 : 0;
        for (const auto& r : handler->genericObjectList) n += r.get() == walker ? 1 : 0;
        return n;
    };
    ASSERT_EQ(listed(), 3);
    const size_t everyone = IndividualHandler::GenericIndividualList.size();
    Object::Destroy(walker->gameObject());
    // Gives the destruction a frame to finish before the lists are read.
    Frames(1);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(IndividualHandler::GenericIndividualList.size(), everyone - 1);
    // A leftover entry whose reference has gone null would escape the count above, so empty
    // references are looked for separately.
    for (const auto& r : IndividualHandler::GenericIndividualList) EXPECT_TRUE(r);
    for (const auto& r : handler->genericObjectList) EXPECT_TRUE(r);
    EXPECT_FALSE(points[0]->linkedGenericIndividual);
}

}  // namespace

namespace {

// The physics itself tells a walking pedestrian it has reached its target point, and the player's touch
// sphere tells a point the player stands in it.
TEST_F(Walker, ReachingItsTargetPointDrawsTheNextOne) {
    ASSERT_EQ(walker->targetPathPoint.get(), points[1]);
    // Placed straight onto the target because the agent has no mesh to walk on; the frames after
    // it let the physics report the overlap.
    walker->transform()->SetPosition(points[1]->transform()->position());
    Frames(3);
    EXPECT_EQ(walker->targetPathPoint.get(), points[0]) << "the reached point's own next point";
}

TEST_F(Walker, ThePlayersTouchSphereMarksThePointItStandsIn) {
    touch->transform()->SetPosition(points[1]->transform()->position());
    Frames(3);
    EXPECT_TRUE(points[1]->go);
    // Moved far below the path so that leaving the point is reported as well.
    touch->transform()->SetPosition({0, -1000, 0});
    Frames(3);
    EXPECT_FALSE(points[1]->go);
}

}  // namespace
