// Trigger missions: the start window of a marker, the run from the start to the payment with its timings and
// texts, the offer rule, what is saved and remembered in the next run, and payments that survive a killed
// process.

#include "game/framework/vehicles/missions/GenericMission.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TextFile.h"
#include "engine/ui/Advertisement.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/missions/MissionDiskSaver.h"
#include "game/framework/vehicles/missions/MissionHandler.h"
#include "game/framework/vehicles/missions/MissionTesting.h"
#include "game/framework/vehicles/missions/SaveFileLocation.h"
#include "game/framework/vehicles/missions/SavegamesHandler.h"
#include "game/menus/AdversitingHandler.h"

using missions_testing::ObjectiveProbe;
// The probe is a mission whose objective is a flag set by the test, and it counts its resets.
REGISTER_COMPONENT(ObjectiveProbe, GenericMission) {}

namespace {

namespace fs = std::filesystem;
using State = GenericMission::cState;
using missions_testing::MissionScene;

class Missions : public MissionScene {
  protected:
    // One probe mission at index 0 with a display, the handler and the character.
    ObjectiveProbe* OneMission() {
        // The display, handler, marker and character are all in place before Begin starts the
        // scene.
        Hud();
        Handler();
        ObjectiveProbe* m = Marker(0, 0.0f);
        Character();
        Begin();
        return m;
    }
    // Two steps let the trigger notice the character and open the start window before the key is
    // pressed.
    void Start(ObjectiveProbe* m) {
        StandIn(*m);
        engine.Step(2);
        PressM();
    }
};

TEST_F(Missions, StandingInTheMarkerShowsTheDescriptionAndTheKeyStartsIt) {
    ObjectiveProbe* m = OneMission();
    EXPECT_TRUE(m->missionEnabled);
    // The character is not in the marker yet, so the window is shut and the key is ignored.
    PressM();
    EXPECT_EQ(m->state, State::inactive) << "the key does nothing outside the marker";
    StandIn(*m);
    engine.Step(2);
    EXPECT_EQ(DescriptionLine(), "Mission text 0");
    // The trigger sets the window to 0.5 and the update after it takes one frame off, so exactly
    // one frame is missing.
    EXPECT_FLOAT_EQ(m->weAreInsideMissionTriggerCounter, GenericMission::kStartWindow - kDt);
    PressM();
    // One key press is enough to get past initialising, because the state runs after the key is
    // read in the same update.
    EXPECT_EQ(m->state, State::working);
    EXPECT_EQ(handler->actualEnabledMission.get(), m);
    EXPECT_EQ(SpecificLine(), "Mission starting");
    EXPECT_EQ(DescriptionLine(), "") << "the description is cleared at the start";
    // One reset comes from StartExtended and one from StepInitialising.
    EXPECT_GE(m->resets, 2) << "reset at start-up and again when it starts";
}

TEST_F(Missions, TheVirtualButtonStartsItToo) {
    ObjectiveProbe* m = OneMission();
    StandIn(*m);
    engine.Step(2);
    // Holding the button must not start the mission, as the code asks for the release.
    ZORCrossPlatformInputManager::SetButtonDown(GenericMission::kStartButton);
    engine.Step(1);
    EXPECT_EQ(m->state, State::inactive) << "it starts on the release";
    ZORCrossPlatformInputManager::SetButtonUp(GenericMission::kStartButton);
    engine.Step(2);
    EXPECT_NE(m->state, State::inactive);
}

// One way of leaving the marker: how long the character has been gone when the key is pressed, and
// whether the mission should still start.
struct WindowCase {
    std::string name;
    float secondsAfterLeaving;
    bool starts;
};
std::ostream& operator<<(std::ostream& os, const WindowCase& c) {
    return os << c.name;
}

class StartWindow : public Missions, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(StartWindow, TheKeyWorksForHalfASecondAfterTheCharacterLeft) {
    const WindowCase& c = GetParam();
    ObjectiveProbe* m = OneMission();
    StandIn(*m);
    engine.Step(3);
    WalkAway();
    // One step lets the engine register that the character is outside before the time is counted.
    engine.Step(1);
    Seconds(c.secondsAfterLeaving);
    PressM();
    EXPECT_EQ(m->state != State::inactive, c.starts);
}

// The window is 0.5 s: a press after 0.2 s falls inside it, while 0.6 s and 3 s are too late.
INSTANTIATE_TEST_SUITE_P(Windows, StartWindow,
                         ::testing::Values(WindowCase{"Soon", 0.2f, true}, WindowCase{"Late", 0.6f, false},
                                           WindowCase{"Much later", 3.0f, false}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             // Test names may not contain spaces, so "Much later" becomes
                             // "Muchlater".
                             std::string n = info.param.name;
                             std::erase(n, ' ');
                             return n;
                         });

TEST_F(Missions, AFinishedObjectiveSaysWellDoneAfterTwoSecondsAndPaysTwoSecondsLater) {
    ObjectiveProbe* m = OneMission();
    Start(m);
    // The mission must run to its end even though the character has left the marker.
    WalkAway();
    const int before = Money();
    m->objectiveMet = true;
    engine.Step(1);
    ASSERT_EQ(m->state, State::finishing);
    // At 1.9 s the 2 s wait is still running; the further 0.2 s brings it to 2.1 s and past the
    // closing text.
    Seconds(1.9f);
    EXPECT_EQ(m->state, State::finishing);
    Seconds(0.2f);
    EXPECT_EQ(m->state, State::paying);
    EXPECT_EQ(SpecificLine(), "Well done");
    EXPECT_EQ(Money(), before);
    // Now about 3.9 s after the objective, just short of the payment at about 4 s; the 0.3 s below
    // goes beyond it.
    Seconds(1.8f);
    EXPECT_EQ(m->state, State::paying);
    EXPECT_TRUE(MissionDiskSaver::Singleton->GetToDo(0)) << "nothing is marked done before the payment";
    Seconds(0.3f);
    EXPECT_EQ(m->state, State::done);
    EXPECT_EQ(SpecificLine(), "You win 500$");
    EXPECT_EQ(Money(), before + 500);
    // The score line is read one frame later, once the display has picked up the new sum.
    engine.Step(1);
    EXPECT_EQ(ScoreLine(), std::to_string(before + 500) + "$");
    // Index 0 is written as Mission_1, and the value 0 marks it done. The money is the first line
    // of the other file.
    EXPECT_EQ(folder.Lines("_Missions.dat")[0], "Mission_1 = 0");
    EXPECT_EQ(folder.Lines("____SaveGames.dat")[0], std::to_string(before + 500));
}

TEST_F(Missions, AFailedMissionGoesBackToTheMarker) {
    ObjectiveProbe* m = OneMission();
    Start(m);
    // Counts from the resets already made at start-up and at the start, so the failure must add
    // exactly one.
    const int resets = m->resets;
    m->Fail();
    EXPECT_EQ(m->state, State::inactive);
    EXPECT_EQ(m->resets, resets + 1);
    EXPECT_EQ(SpecificLine(), "Mission failed");
    // The handler gets a frame to offer the mission again.
    engine.Step(1);
    EXPECT_TRUE(m->missionEnabled) << "offered again";
    EXPECT_TRUE(MissionDiskSaver::Singleton->GetToDo(0));
}

TEST_F(Missions, AMissionPaidIsRememberedInTheNextRun) {
    ObjectiveProbe* m = OneMission();
    handler->IncreasePlayerMoney(300);  // a pickup, saved with the payment
    Start(m);
    m->objectiveMet = true;
    // The two waits take about 4 s, so 4.5 s leaves room for the frames in between.
    Seconds(4.5f);
    ASSERT_EQ(m->state, State::done);

    // The next run: the scene gone, the files read again.
    for (Transform* t : Object::FindObjectsOfType<Transform>(true))
        if (t && !t->parent()) Object::Destroy(t->gameObject());
    // Lets the engine carry out the destruction before the new scene is built.
    engine.Step(1);
    // Drops what the savers hold in memory, so the values below have to come from the files.
    missions_testing::NewRun();
    Hud();
    Handler();
    ObjectiveProbe* again = Marker(0, 0.0f);
    ObjectiveProbe* following = Marker(1, 10.0f);
    Character();
    Begin();
    // The 300 picked up and the 500 paid were saved together by the one payment.
    EXPECT_EQ(Money(), 800);
    EXPECT_EQ(ScoreLine(), "800$");
    EXPECT_FALSE(again->gameObject()->activeSelf()) << "a done mission is off the map";
    EXPECT_TRUE(following->missionEnabled);
    // The character is put on the finished marker and the key pressed, so the refusal does not
    // come from standing in the wrong place.
    StandIn(*again);
    PressM();
    EXPECT_EQ(again->state, State::inactive) << "a mission done in the file never starts";
}

// ---- the offer rule

struct OfferCase {
    // One scene for the offer rule: how many missions may be on offer at once, which markers
    // exist, which are already done in the file, and which should be offered.
    std::string name;
    int maxAtOnce;
    std::vector<int> indices;  // in scene order
    std::vector<int> doneInFile;
    std::vector<int> offered;  // indices expected offered
};
std::ostream& operator<<(std::ostream& os, const OfferCase& c) {
    return os << c.name;
}

class OfferRule : public MissionScene, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferRule, OffersTheLowestIndicesStillToDo) {
    const OfferCase& c = GetParam();
    std::vector<std::string> file;
    // File lines count from 1 while indices count from 0, hence the added one; 0 stands for done.
    for (int i : c.doneInFile) file.push_back(MissionDiskSaver::LineFor(i + 1, 0));
    folder.Write("_Missions.dat", file);
    Hud();
    Handler(c.maxAtOnce);
    std::vector<ObjectiveProbe*> markers;
    float x = 0.0f;
    // The markers stand 10 apart, starting at 10, in the order given, so scene order and index
    // order can differ.
    for (int index : c.indices) markers.push_back(Marker(index, x += 10.0f));
    Character();
    Begin();
    for (ObjectiveProbe* m : markers) {
        const bool expected = std::find(c.offered.begin(), c.offered.end(), m->index) != c.offered.end();
        EXPECT_EQ(m->missionEnabled, expected) << "index " << m->index;
        // A marker with index -1 is scenery: it must not be offered, but whether it is active is
        // left open.
        if (m->index != -1) {
            EXPECT_EQ(m->gameObject()->activeSelf(), expected) << "index " << m->index;
        }
    }
}

// With 7, 3 and 9 in the scene and two allowed, 3 and 7 are offered. In the last row 250 lies
// beyond the 200 missions of the file, so 5 is the sole offer although three are allowed.
INSTANTIATE_TEST_SUITE_P(Scenes, OfferRule,
                         ::testing::Values(OfferCase{"OneAtATime", 1, {7, 3}, {}, {3}},
                                           OfferCase{"TwoAtATime", 2, {7, 3, 9}, {}, {3, 7}},
                                           OfferCase{"DoneSkipped", 1, {7, 3}, {3}, {7}},
                                           OfferCase{"AllDone", 1, {7, 3}, {3, 7}, {}},
                                           // Scenery markers and indices outside the file are never offered.
                                           OfferCase{"OutOfRange", 3, {-1, 250, 5}, {}, {5}}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(Missions, AfterThePaymentTheNextMissionIsOfferedOnTheNextFrame) {
    Hud();
    Handler();
    // The higher index is created first, so the offer cannot come from the order of creation.
    ObjectiveProbe* seven = Marker(7, 20.0f);
    ObjectiveProbe* three = Marker(3, 0.0f);
    Character();
    Begin();
    Start(three);
    EXPECT_FALSE(seven->gameObject()->activeSelf());
    EXPECT_TRUE(three->gameObject()->activeSelf()) << "the running mission is the only one in the scene";
    three->objectiveMet = true;
    engine.Step(1);
    while (three->state != State::done) engine.Step(1);
    // The frame that pays has not renewed the offers yet; the handler does so on the next step.
    EXPECT_FALSE(seven->missionEnabled);
    engine.Step(1);
    EXPECT_TRUE(seven->missionEnabled);
    EXPECT_TRUE(seven->gameObject()->activeSelf());
}

TEST_F(Missions, TheKeyDoesNothingWhileAnotherMissionWorksButALinkedMissionStarts) {
    Hud();
    // Two may be offered at once, so the second mission is held back by the running one and not by
    // the limit.
    Handler(2);
    ObjectiveProbe* first = Marker(0, 0.0f);
    ObjectiveProbe* second = Marker(1, 20.0f);
    Character();
    Begin();
    Start(first);
    ASSERT_EQ(first->state, State::working);
    // The second marker is switched on by hand, because the handler takes other markers out of the
    // scene while a mission runs.
    second->gameObject()->SetActive(true);
    StandIn(*second);
    engine.Step(2);
    second->gameObject()->SetActive(true);
    // Calls the start directly without force, so the refusal is tested apart from the key and the
    // window.
    second->InitialiseMissionWhenItsPossible(false);
    EXPECT_EQ(second->state, State::inactive);

    first->linkedMission = second;
    first->objectiveMet = true;
    Seconds(4.1f);
    EXPECT_EQ(first->state, State::done);
    // It may be initialising or already working, depending on which of the two missions was
    // updated first in that frame.
    EXPECT_NE(second->state, State::inactive) << "forced by the finished predecessor";
    EXPECT_EQ(handler->actualEnabledMission.get(), second);
}

// No display is made here, so the text helpers find none and skip their work, and the payment must
// not depend on them.
TEST_F(Missions, WithoutADisplayAMissionStillRunsAndPays) {
    Handler();
    ObjectiveProbe* m = Marker(0, 0.0f);
    Character();
    Begin();
    Start(m);
    ASSERT_EQ(m->state, State::working);
    m->objectiveMet = true;
    Seconds(4.1f);
    EXPECT_EQ(m->state, State::done);
    EXPECT_EQ(Money(), 500);
}

TEST_F(Missions, APaymentThatCouldNotBeSavedIsNotReportedAsSaved) {
    ObjectiveProbe* m = OneMission();
    Start(m);
    // A directory under the file's name makes the write of the missions file fail. The money file
    // can still be written, so this also shows that one failure is enough for the warning.
    fs::remove(folder.Path("_Missions.dat"));
    fs::create_directory(folder.Path("_Missions.dat"));
    m->objectiveMet = true;
    LogCapture log;
    Seconds(4.1f);
    EXPECT_EQ(m->state, State::done);
    EXPECT_EQ(SpecificLine(), "You win 500$\nbut the game could not be saved");
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "could not be saved"));
    EXPECT_EQ(Money(), 500) << "the money stays in memory for the next write";
}

// ---- the advert after a payment

struct AdvertCase {
    // One combination of handler and mission setting, with whether a video should be showing after
    // the payment.
    std::string name;
    bool handlerExists;
    bool showAdsOnEnd;
    bool shown;
};
std::ostream& operator<<(std::ostream& os, const AdvertCase& c) {
    return os << c.name;
}

class AdvertAfterPayment : public Missions, public ::testing::WithParamInterface<AdvertCase> {
  protected:
    void TearDown() override {
        // The singleton outlives a single test, so it is cleared here to keep the next row from
        // finding this handler.
        AdversitingHandler::Singleton = nullptr;
        Missions::TearDown();
    }
    // A handler takes the singleton when it is made, so the rows without one make none.
    std::optional<AdversitingHandler> adverts;
};

TEST_P(AdvertAfterPayment, ARewardedVideoIsAskedForOnlyFromAnExistingHandler) {
    const AdvertCase& c = GetParam();
    // Made before the mission runs, because the payment uses a handler that exists and does not
    // make one.
    if (c.handlerExists) adverts.emplace();
    ObjectiveProbe* m = OneMission();
    m->showAdsOnEnd = c.showAdsOnEnd;
    Start(m);
    m->objectiveMet = true;
    LogCapture log;
    Seconds(4.1f);
    // The mission must have paid first; otherwise a missing video would prove nothing.
    ASSERT_EQ(m->state, State::done);
    EXPECT_EQ(Advertisement::isShowing(), c.shown);
    EXPECT_EQ(log.Contains("ShowVideo -> paying"), c.shown);
    EXPECT_EQ(AdversitingHandler::Singleton != nullptr, c.handlerExists) << "paying never makes a handler";
}

// A video appears in the one row where a handler exists and the mission wants it; taking away
// either condition must stop it.
INSTANTIATE_TEST_SUITE_P(Adverts, AdvertAfterPayment,
                         ::testing::Values(AdvertCase{"Shown", true, true, true},
                                           AdvertCase{"NotWanted", true, false, false},
                                           AdvertCase{"NoHandler", false, true, false}),
                         [](const ::testing::TestParamInfo<AdvertCase>& info) { return info.param.name; });

// ---- a killed process

// Pays missions one after the other in a child process and kills it at a random moment of a payment, many
// times over; both files must always read whole, and every payment reported finished must be in them.
TEST(MissionPaymentsKilled, NeverLoseAFinishedPaymentNorLeaveAHalfWrittenFile) {
    missions_testing::SaveFolder folder{"killed"};
    // No frame is stepped in this test, so the mission's states and timers stay out of it and
    // RecordPayment is called directly.
    Engine engine;
    GameObject* marker = GameObject::Create("Mission");
    auto* mission = marker->AddComponent<GenericMission>();
    constexpr int kPayment = 10;
    mission->missionPayment = kPayment;
    Random::InitState(2024);
    constexpr int kRuns = 100;
    int paid = 0;  // payments known to be finished, over all runs
    for (int run = 0; run < kRuns; ++run) {
        // Each child starts from what is on disk, as the next run of the game would.
        missions_testing::NewRun();
        SavegamesHandler::LoadIfNotExists();
        MissionDiskSaver::LoadIfNotExists();
        // Read from disk, so it includes a payment that the previous kill let through without it
        // being reported.
        const int moneyBefore = SavegamesHandler::Singleton->parameters.playerMoney;
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // The child inherits the loaded savers and continues from them; the parent's copies stay
        // as they were.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // Starts at the first mission not known to be paid, so one that was under way at the
            // last kill may be paid again. The loop has no end of its own: the kill stops it.
            for (int next = paid;; ++next) {
                // The file has 200 entries, so the indices wrap round after 199.
                mission->index = next % 200;
                mission->RecordPayment();
                const char done = 1;
                // The byte is sent after RecordPayment has returned, so the bytes in the pipe
                // cannot outnumber the finished payments.
                if (write(pipeEnds[1], &done, 1) != 1) _exit(1);
            }
        }
        // The parent has to close its own write end, or its reads would not see the end of the
        // pipe once the child is dead.
        close(pipeEnds[1]);
        char done = 0;
        int finishedInRun = 0;
        const int waitFor = Random::Range(1, 4);  // payments let through before the kill
        while (finishedInRun < waitFor && read(pipeEnds[0], &done, 1) == 1) ++finishedInRun;
        // Waits up to about 1.5 ms more, so that the kill hits different points of a payment from
        // run to run.
        usleep(static_cast<useconds_t>(Random::Range(0, 1500)));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is gone, the bytes still in the pipe are counted as well, since they
        // stand for payments finished before the kill.
        waitpid(child, &status, 0);
        while (read(pipeEnds[0], &done, 1) == 1) ++finishedInRun;
        close(pipeEnds[0]);
        paid += finishedInRun;

        const auto money = TextFile::ReadAllLines(folder.Path("____SaveGames.dat"));
        const auto missionLines = TextFile::ReadAllLines(folder.Path("_Missions.dat"));
        ASSERT_TRUE(money && missionLines);
        // Money and distance, nine placeholders, 40 items, the scene and the starting point make 2
        // + 9 + 40 + 2 = 53 lines. A shorter file would be a half-written one.
        ASSERT_EQ(money->size(), 53u) << "run " << run;
        ASSERT_EQ(missionLines->size(), 200u) << "run " << run;
        const auto saved = missions::SaveFileLocation::ParseInt((*money)[0]);
        ASSERT_TRUE(saved) << "run " << run;
        // With 50 before and 3 payments of 10 reported, the file must hold 80, or 90 if a fourth
        // was saved but not yet reported.
        EXPECT_GE(*saved, moneyBefore + kPayment * finishedInRun) << "run " << run;
        EXPECT_LE(*saved, moneyBefore + kPayment * (finishedInRun + 1))
            << "only the payment under way may be extra";
        // Missions are paid in index order, so the first `paid` lines must read done, up to the
        // 200 the file has.
        for (int i = 0; i < std::min(paid, 200); ++i)
            ASSERT_EQ((*missionLines)[i], MissionDiskSaver::LineFor(i + 1, 0)) << "run " << run;
        // Looks at the remaining lines too, so damage beyond the paid missions is noticed.
        for (const auto& line : *missionLines) ASSERT_TRUE(line.starts_with("Mission_")) << "run " << run;
    }
    // Each run waits for at least one payment, which makes 100 in all; more than that shows that
    // some runs got further before the kill.
    EXPECT_GT(paid, kRuns) << "the children got payments done";
}

}  // namespace
