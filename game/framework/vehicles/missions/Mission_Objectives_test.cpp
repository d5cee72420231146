// The objectives of the trigger missions, each won and failed: driving somewhere in the right kind of
// vehicle, earning an amount on top of the money at the start, and killing targets while bystanders live.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/vehicles/missions/MissionTesting.h"
#include "game/framework/vehicles/missions/Mission_DriveToPlace.h"
#include "game/framework/vehicles/missions/Mission_GetCash.h"
#include "game/framework/vehicles/missions/Mission_KillSomeone.h"
#include "game/framework/vehicles/missions/Mission_Story.h"

namespace {

using State = GenericMission::cState;
using Type = GenericMainCharacter::cControllableType;
using missions_testing::MissionScene;

// ---- driving

struct Drive {
    Type type;
    float seconds;
    // Chooses between (97, 30, 0), which is 3 from the destination in the ground plane, and (40,
    // 0, 0), which is 60 away.
    bool atTheDestination = false;
};

// One row of the table: the permitted kinds, the legs to play in order, and the state and text
// expected after the last leg. The rows below fill the flags by position, as car, bike, plane,
// helicopter.
struct DriveCase {
    std::string name;
    bool car, bike, plane, helicopter;
    std::vector<Drive> drives;
    State end;
    std::string lastText;
};
// GoogleTest uses this to print a row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const DriveCase& c) {
    return os << c.name;
}

class DriveMission : public MissionScene, public ::testing::WithParamInterface<DriveCase> {};

// Each row shares one start: build the mission and its destination, begin, stand in the marker,
// press M, then play the legs.
TEST_P(DriveMission, EndsByTheVehicleKindAndTheDistance) {
    const DriveCase& c = GetParam();
    Hud();
    Handler();
    auto* m = Marker<Mission_DriveToPlace>(0, 0.0f);
    GameObject* destination = GameObject::Create("Destination");
    destination->transform()->SetPosition(Vector3(100, 0, 0));
    // With an indicator present, ShowDestination also runs its indicator branch.
    destination->AddComponent<MiniMapIndicator>();
    m->placeToGo = destination->transform();
    m->weCanUseACar = c.car;
    m->weCanUseABike = c.bike;
    m->weCanUseAPlane = c.plane;
    m->weCanUseAnHelicopter = c.helicopter;
    Character();
    Begin();
    EXPECT_FALSE(destination->activeSelf()) << "hidden until the right vehicle is driven";
    StandIn(*m);
    engine.Step(2);
    PressM();
    // Fatal, because the legs mean nothing if the mission has not started.
    ASSERT_EQ(m->state, State::working);
    for (const Drive& d : c.drives) {
        // Setting the type directly stands for entering a vehicle, so the scene needs no real one.
        character->controllableType = d.type;
        // Heights do not count: the destination is reached from 30 above.
        StandAt(d.atTheDestination ? Vector3(97, 30, 0) : Vector3(40, 0, 0));
        Seconds(d.seconds);
        // While driving, the destination must be visible exactly when the distance is shown. A
        // finished mission is left out because arrival hides the destination while the distance
        // text stays on the line.
        if (d.type != Type::human && m->state == State::working) {
            EXPECT_EQ(destination->activeSelf(), SpecificLine().ends_with("yards left")) << c.name;
        }
    }
    EXPECT_EQ(m->state, c.end);
    EXPECT_EQ(SpecificLine(), c.lastText);
}

// The times lie on both sides of kWrongVehicleTolerance: 1.2 seconds in a wrong vehicle fails on
// stepping out, 0.5 does not, and 2 seconds in a right one never count. WrongKindIsTold stands at
// the destination to show that arriving in a wrong vehicle does not win. The last argument names
// each test after its row, so row names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DriveMission,
    ::testing::Values(
        DriveCase{"CarArrives",
                  true,
                  false,
                  false,
                  false,
                  {{Type::land, 0.5f}, {Type::land, 0.1f, true}},
                  State::finishing,
                  "3 yards left"},
        DriveCase{
            "CarOnTheWay", true, false, false, false, {{Type::land, 0.5f}}, State::working, "60 yards left"},
        DriveCase{"BikeCountsAsACar",
                  false,
                  true,
                  false,
                  false,
                  {{Type::land, 0.1f, true}},
                  State::finishing,
                  "3 yards left"},
        DriveCase{"HelicopterArrives",
                  false,
                  false,
                  false,
                  true,
                  {{Type::air, 0.1f, true}},
                  State::finishing,
                  "3 yards left"},
        DriveCase{
            "OnFootIsTold", true, false, false, false, {{Type::human, 1.0f}}, State::working, "Take a car"},
        // The last allowed kind named stays on the line.
        DriveCase{"WrongKindIsTold",
                  true,
                  true,
                  false,
                  false,
                  {{Type::air, 0.5f, true}},
                  State::working,
                  "This is not a bike"},
        DriveCase{"BoatIsNoCar",
                  true,
                  false,
                  false,
                  false,
                  {{Type::sea, 0.5f}},
                  State::working,
                  "This is not a car"},
        DriveCase{"WrongKindLongThenOnFootFails",
                  false,
                  false,
                  true,
                  true,
                  {{Type::land, 1.2f}, {Type::human, 0.1f}},
                  State::inactive,
                  "Mission failed"},
        DriveCase{"WrongKindBrieflyThenOnFootGoesOn",
                  true,
                  false,
                  false,
                  false,
                  {{Type::air, 0.5f}, {Type::human, 0.1f}},
                  State::working,
                  "Take a car"},
        DriveCase{"RightKindThenOnFootGoesOn",
                  true,
                  false,
                  false,
                  false,
                  {{Type::land, 2.0f}, {Type::human, 0.1f}},
                  State::working,
                  "Take a car"}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return info.param.name; });

// ---- earning

class CashMission : public MissionScene {
  protected:
    // Brings a mission with a target of 1000 into its working state and returns it.
    Mission_GetCash* Begun(int moneyAtStart) {
        Hud();
        Handler();
        auto* m = Marker<Mission_GetCash>(0, 0.0f);
        m->cashTarget = 1000;
        Character();
        Begin();
        // Added after Begin and before M, so the goal has to come from the balance at the start of
        // the work and not from an earlier one.
        handler->IncreasePlayerMoney(moneyAtStart);
        StandIn(*m);
        engine.Step(2);
        PressM();
        WalkAway();
        return m;
    }
};

TEST_F(CashMission, TheTargetCountsFromTheMoneyAtTheStart) {
    Mission_GetCash* m = Begun(700);
    EXPECT_FLOAT_EQ(m->totalCashTarget, 1700.0f);
    // Just past the 2 seconds of kDelayBeforeCounting, before which TakeMoreCash shows nothing.
    Seconds(2.1f);
    EXPECT_EQ(MinimalLine(), "1000$ left!");
    handler->IncreasePlayerMoney(600);
    // One step is enough, because the balance is read afresh on each working call: 1700 - 1300
    // leaves 400.
    engine.Step(1);
    EXPECT_EQ(MinimalLine(), "400$ left!");
    EXPECT_EQ(m->state, State::working);
    handler->IncreasePlayerMoney(400);
    // Two steps are needed: one finds nothing left and changes ownState, the next calls Finish.
    engine.Step(2);
    EXPECT_EQ(m->state, State::finishing);
    Seconds(4.1f);
    EXPECT_EQ(m->state, State::done);
    // The 1700 are the player's own money; the 500 on top are the mission's payment.
    EXPECT_EQ(Money(), 1700 + 500);
}

// The goal is met from the start, but TakeMoreCash returns early until its wait is over: still
// working at 1.5 seconds, finishing at 2.1.
TEST_F(CashMission, MoneyEarnedInTheFirstTwoSecondsCountsOnceTheyAreOver) {
    Mission_GetCash* m = Begun(0);
    handler->IncreasePlayerMoney(1000);
    Seconds(1.5f);
    EXPECT_EQ(m->state, State::working);
    Seconds(0.6f);
    EXPECT_EQ(m->state, State::finishing);
}

// ---- killing

class KillMission : public MissionScene {
  protected:
    // Starts a kill mission with targets in a row from x = 20 upwards and bystanders from x = -20
    // downwards. When it returns, PutEnemies has run and the first count is on the line.
    void Build(int targets, int bystanders, bool ownMarkers = false) {
        Hud();
        Handler();
        m = Marker<Mission_KillSomeone>(0, 0.0f);
        for (int i = 0; i < targets; ++i) {
            GameObject* go = GameObject::Create("Target " + std::to_string(i));
            go->transform()->SetPosition(Vector3(20.0f + i, 0, 30));
            // Starts switched off, so finding it active later shows that PutEnemies switched it
            // on.
            go->SetActive(false);
            auto* target = go->AddComponent<MainCharacter>();
            target->AIType = GenericMainCharacter::cAIType::enemy;
            if (ownMarkers) go->AddComponent<MiniMapIndicator>();
            m->enemyList.emplace_back(target);
        }
        for (int i = 0; i < bystanders; ++i) {
            GameObject* go = GameObject::Create("Bystander " + std::to_string(i));
            go->transform()->SetPosition(Vector3(-20.0f - i, 0, 30));
            m->crowdList.emplace_back(go->AddComponent<GenericIndividual>());
        }
        Character();
        // Comes after both lists are filled, since loading notes positions and sets parents just
        // for members already listed.
        Begin();
        StandIn(*m);
        engine.Step(2);
        PressM();
        WalkAway();
        engine.Step(1);
    }
    // Counts every indicator on the target, its own as well as the mission's.
    static int Markers(const MainCharacter& target) {
        return static_cast<int>(target.gameObject()->GetComponents<MiniMapIndicator>().size());
    }
    // Switching the object off is enough, because LookForEnabledEnemies takes an inactive target
    // for dead.
    static void Kill(MainCharacter& target) { target.gameObject()->SetActive(false); }

    // Set by Build, so a test must call that before using it.
    Mission_KillSomeone* m = nullptr;
};

TEST_F(KillMission, TheTargetsAreMarkedCountedAndTheMissionEndsFourSecondsAfterTheLast) {
    Build(2, 1);
    ASSERT_EQ(m->ownState, Mission_KillSomeone::cOwnState::lookForEnabledEnemies);
    for (const auto& target : m->enemyList) {
        EXPECT_TRUE(target->gameObject()->activeSelf());
        EXPECT_EQ(Markers(*target), 1);
    }
    EXPECT_EQ(SpecificLine(), "2 ENEMIES STILL ALIVE!");
    Kill(*m->enemyList[0]);
    engine.Step(1);
    EXPECT_EQ(SpecificLine(), "1 ENEMY STILL ALIVE!");
    EXPECT_EQ(Markers(*m->enemyList[0]), 0) << "a dead target loses its marker";
    Kill(*m->enemyList[1]);
    // This step lets the mission notice the last kill, so the 4-second countdown starts about
    // here: it still runs after 3.8 seconds and is over after 4.2.
    engine.Step(1);
    Seconds(3.8f);
    EXPECT_EQ(m->state, State::working);
    Seconds(0.4f);
    EXPECT_EQ(m->state, State::finishing);
}

TEST_F(KillMission, ADeadBystanderFailsItAndARestartPutsEveryoneBackWithOneMarkerEach) {
    Build(2, 2);
    // Gets no step of its own, so the mission meets this kill together with the bystander's death
    // and has to fail.
    Kill(*m->enemyList[0]);
    // Moved off its place so that the restart has a position to restore as well as a life.
    m->crowdList[1]->transform()->SetPosition(Vector3(5, 0, 5));
    m->crowdList[1]->GoToDead();
    engine.Step(2);
    EXPECT_EQ(m->state, State::inactive);
    EXPECT_EQ(SpecificLine(), "Mission failed");
    for (const auto& target : m->enemyList) {
        EXPECT_FALSE(target->gameObject()->activeSelf());
        EXPECT_EQ(Markers(*target), 0) << "no marker stays behind a failed mission";
    }
    for (const auto& bystander : m->crowdList) EXPECT_FALSE(bystander->gameObject()->activeSelf());

    // The restart takes the same way as the first start, through the marker and the M key.
    StandIn(*m);
    engine.Step(2);
    PressM();
    engine.Step(1);
    ASSERT_EQ(m->state, State::working);
    for (std::size_t i = 0; i < m->enemyList.size(); ++i) {
        EXPECT_TRUE(m->enemyList[i]->gameObject()->activeSelf());
        EXPECT_EQ(m->enemyList[i]->transform()->position(), m->enemyListBasePosition[i]);
        // A marker left over from the first run would make this 2 or keep MarkTarget from adding a
        // fresh one.
        EXPECT_EQ(Markers(*m->enemyList[i]), 1);
    }
    for (std::size_t i = 0; i < m->crowdList.size(); ++i) {
        EXPECT_FALSE(m->crowdList[i]->GetDead()) << "revived";
        EXPECT_EQ(m->crowdList[i]->transform()->position(), m->crowdListBasePosition[i]);
    }
    EXPECT_EQ(SpecificLine(), "2 ENEMIES STILL ALIVE!");
}

// UnmarkTarget goes by the reference kept in targetMarkers_ and does not search the target for an
// indicator, so one that was there before must survive a failed run.
TEST_F(KillMission, ATargetsOwnMarkerOutlivesTheMissionsOwn) {
    Build(1, 1, true);
    EXPECT_EQ(Markers(*m->enemyList[0]), 2);
    m->crowdList[0]->GoToDead();
    engine.Step(2);
    ASSERT_EQ(m->state, State::inactive);
    EXPECT_EQ(Markers(*m->enemyList[0]), 1) << "only the mission's marker went";
}

// LoadGenericSpecifics moves both lists under one container, found here by its name.
TEST_F(KillMission, TargetsAndBystandersAreKeptInTheMissionsContainer) {
    Build(1, 1);
    EXPECT_EQ(m->enemyList[0]->transform()->parent()->gameObject()->name(), "_MISSIONS_STUFF");
    EXPECT_EQ(m->crowdList[0]->transform()->parent()->gameObject()->name(), "_MISSIONS_STUFF");
}

// ---- story

TEST_F(MissionScene, StoryStepsAdvanceAChainWithoutTextsOrPayment) {
    Hud();
    Handler();
    // Mission_Story sets its payment to 0 on load, so the 900 passed to both markers must not turn
    // up in the money at the end.
    auto* first = Marker<Mission_Story>(0, 0.0f, 900);
    auto* second = Marker<Mission_Story>(1, 20.0f, 900);
    first->linkedMission = second;
    Character();
    Begin();
    StandIn(*first);
    engine.Step(2);
    PressM();
    WalkAway();
    // M is pressed for the first step alone; the second has to be set going through linkedMission
    // and gets the same time to end.
    Seconds(4.2f);
    EXPECT_EQ(first->state, State::done);
    EXPECT_NE(second->state, State::inactive);
    Seconds(4.2f);
    EXPECT_EQ(second->state, State::done);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(SpecificLine(), "") << "story steps show no texts";
    // Indices count from 0, so this asks about the second step, which must be stored as no longer
    // to do.
    EXPECT_FALSE(MissionDiskSaver::Singleton->GetToDo(1));
}

}  // namespace
