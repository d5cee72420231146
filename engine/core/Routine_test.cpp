/*
 * Steps a simulated engine and checks when routines resume, in which order, and what stops them.
 * The Host component offers small routines that log to g_log or count ticks, and RoutineTest
 * builds a fresh engine and host for each test. At 50 frames a second a frame lasts 0.02 s, so a
 * wait of 0.1 s takes 5 frames. Starting a routine runs its first step at once, so the expected
 * counts include that step.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Outlives a single test, so it is cleared before a test starts its routines.
std::vector<std::string> g_log;

class Host : public Behaviour {
  public:
    // The tag is taken by value so that the coroutine frame keeps its own copy; a reference could
    // dangle once the caller's temporary is gone.
    Routine Wait(std::string tag, float seconds) {
        g_log.push_back(tag + ":begin");
        co_await WaitForSeconds(seconds);
        g_log.push_back(tag + ":end");
    }
    Routine WaitRealtime(std::string tag, float seconds) {
        g_log.push_back(tag + ":begin");
        co_await WaitForSecondsRealtime(seconds);
        g_log.push_back(tag + ":end");
    }
    // Ticks once at the start and then every 0.1 s, so 5 frames at 50 fps take it from 1 to 2.
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await WaitForSeconds(0.1f);
        }
    }
    Routine Frames() {
        for (;;) {
            ++ticks;
            co_await nullptr;
        }
    }
    Routine Outer() {
        g_log.push_back("outer:begin");
        co_await Wait("inner", 0.2f);
        g_log.push_back("outer:end");
    }
    void Ping() { ++pings; }
    int ticks = 0;
    int pings = 0;
};

}  // namespace

// The tests start Loop and Frames and invoke Ping by these names; the other routines are called
// directly.
REGISTER_COMPONENT(Host, Behaviour) {
    METHODS(Loop, Ping, Frames);
}

namespace {

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // A member, so the engine exists before SetUp creates the host.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnce) {
    host->StartRoutine(host->Wait("a", 1.0f));
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:begin"}));
}

TEST_F(RoutineTest, SecondsElapseOnGameTime) {
    host->StartRoutine(host->Wait("a", 1.0f));
    // 49 frames reach 0.98 s, short of the deadline; the 50th reaches 1 s.
    engine.Step(49);
    EXPECT_EQ(g_log.size(), 1u);
    engine.Step(1);
    EXPECT_EQ(g_log.back(), "a:end");
}

TEST_F(RoutineTest, EqualDeadlinesResumeInStartOrder) {
    host->StartRoutine(host->Wait("b", 0.5f));
    host->StartRoutine(host->Wait("a", 0.5f));
    host->StartRoutine(host->Wait("c", 0.5f));
    // 25 frames make 0.5 s, the deadline all three share. The start order b, a, c is not
    // alphabetical, so sorting by tag would fail here.
    engine.Step(25);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:begin", "a:begin", "c:begin", "b:end", "a:end", "c:end"}));
}

struct ScaleCase {
    float scale;
    int frames;  // at 50 fps
    bool finished;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "scale " << c.scale << ", " << c.frames << " frames";
}

class RoutineScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, TimeScaleStretchesScaledWaits) {
    Time::SetTimeScale(GetParam().scale);
    host->StartRoutine(host->Wait("a", 0.35f));
    engine.Step(GetParam().frames);
    EXPECT_EQ(g_log.back() == "a:end", GetParam().finished);
}

// At full speed 17 frames give 0.34 s and 18 give 0.36 s, either side of 0.35. At scale 0.35 a
// frame adds 0.007 s, so 49 frames give 0.343 s and 51 give 0.357 s; the exact tie at 50 is left
// out. At scale 0 game time stands still.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 18, true}, ScaleCase{1.0f, 17, false},
                                           ScaleCase{0.35f, 49, false}, ScaleCase{0.35f, 51, true},
                                           ScaleCase{0.0f, 500, false}));

// Scaled and realtime waits started in one frame, in the order listed.
struct MixedWaitCase {
    const char* name;
    float timeScale;
    struct Wait {
        const char* tag;
        float seconds;
        bool realtime;
    };
    std::vector<Wait> waits;
    std::vector<std::string> ends;  // expected order of the ends
};

void PrintTo(const MixedWaitCase& c, std::ostream* os) {
    *os << c.name << " (time scale " << c.timeScale << ")";
}

class RoutineMixedWaitTest : public ::testing::TestWithParam<MixedWaitCase> {};

TEST_P(RoutineMixedWaitTest, WaitsEndingTogetherResumeInStartOrder) {
    // RoutineTest's SetUp does not run for this fixture, so the log is cleared here.
    g_log.clear();
    // 64 frames a second: every time below is a whole number of exact binary frames.
    Engine engine{EngineOptions{.simulatedFps = 64.0f}};
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    Time::SetTimeScale(GetParam().timeScale);
    for (const auto& wait : GetParam().waits) {
        host->StartRoutine(wait.realtime ? host->WaitRealtime(wait.tag, wait.seconds)
                                         : host->Wait(wait.tag, wait.seconds));
    }
    engine.Step(64);
    std::vector<std::string> ends;
    for (const std::string& entry : g_log)
        if (entry.ends_with(":end")) ends.push_back(entry.substr(0, entry.find(':')));
    EXPECT_EQ(ends, GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineMixedWaitTest,
    ::testing::Values(
        // Both end at 0.5 s: the one started first goes first, whichever its kind.
        MixedWaitCase{"ScaledThenRealtime", 1.0f, {{"s", 0.5f, false}, {"r", 0.5f, true}}, {"s", "r"}},
        MixedWaitCase{"RealtimeThenScaled", 1.0f, {{"r", 0.5f, true}, {"s", 0.5f, false}}, {"r", "s"}},
        // At half speed 0.25 s of game time end with 0.5 s of real time.
        MixedWaitCase{
            "HalfSpeedRealtimeThenScaled", 0.5f, {{"r", 0.5f, true}, {"s", 0.25f, false}}, {"r", "s"}},
        // Both end within the frame that closes at 33/64 s; the realtime wait ended first.
        MixedWaitCase{
            "EarlierEndInOneFrameFirst", 1.0f, {{"s", 0.51f, false}, {"r", 0.505f, true}}, {"r", "s"}},
        // Three of each kind interleaved, all at 0.5 s.
        MixedWaitCase{"Interleaved",
                      1.0f,
                      {{"r1", 0.5f, true},
                       {"s1", 0.5f, false},
                       {"r2", 0.5f, true},
                       {"s2", 0.5f, false},
                       {"s3", 0.5f, false},
                       {"r3", 0.5f, true}},
                      {"r1", "s1", "r2", "s2", "s3", "r3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RealtimeWaitsRunWhenTimeIsFrozen) {
    Time::SetTimeScale(0.0f);
    // The host comes in as a parameter, which is copied into the coroutine frame. A capture would
    // stay in the lambda object, which would then have to outlive the routine.
    auto r = [](Host* h) -> Routine {
        co_await WaitForSecondsRealtime(0.2f);
        h->pings = 7;
    };
    host->StartRoutine(r(host));
    engine.Step(10);
    EXPECT_EQ(host->pings, 7);
}

TEST_F(RoutineTest, StopByNameStopsEveryInstance) {
    host->StartRoutine("Loop");
    host->StartRoutine("Loop");
    EXPECT_EQ(host->ticks, 2);
    // The two starts gave 2 ticks; 5 frames are 0.1 s, so both loops tick once more.
    engine.Step(5);
    EXPECT_EQ(host->ticks, 4);
    host->StopRoutine("Loop");
    engine.Step(50);
    EXPECT_EQ(host->ticks, 4);
}

TEST_F(RoutineTest, DeactivationStopsButDisablingDoesNot) {
    host->StartRoutine("Frames");
    host->SetEnabled(false);
    engine.Step(3);
    // One tick at the start and one for each of the 3 frames, though the host is disabled.
    EXPECT_EQ(host->ticks, 4);
    host->gameObject()->SetActive(false);
    engine.Step(3);
    // Activating the object again does not bring back the routine that deactivation stopped.
    host->gameObject()->SetActive(true);
    engine.Step(3);
    EXPECT_EQ(host->ticks, 4);
}

TEST_F(RoutineTest, NextFrameWaitDoesNotResumeInTheFrameItStarted) {
    host->StartRoutine("Frames");
    EXPECT_EQ(host->ticks, 1);
    engine.Step(1);
    EXPECT_EQ(host->ticks, 2);
}

TEST_F(RoutineTest, NestedRoutineIsAwaited) {
    host->StartRoutine(host->Outer());
    // 0.1 s is half of the inner wait. At 0.2 s the inner routine ends and wakes the outer one in
    // the same frame.
    engine.Step(5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer:begin", "inner:begin"}));
    engine.Step(5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end", "outer:end"}));
}

TEST_F(RoutineTest, HostMayDifferFromTheObjectWhoseMethodRuns) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    // The body counts ticks on `host`, but the routine belongs to `other`, whose deactivation ends
    // it.
    other->StartRoutine(host->Loop());
    engine.Step(5);
    EXPECT_EQ(host->ticks, 2);
    other->gameObject()->SetActive(false);
    engine.Step(10);
    EXPECT_EQ(host->ticks, 2) << "stopped with its host";
}

TEST_F(RoutineTest, StopAllRoutinesAndHandles) {
    auto h = host->StartRoutine(host->Loop());
    EXPECT_TRUE(h.running());
    host->StopRoutine(h);
    EXPECT_FALSE(h.running());
    host->StartRoutine(host->Wait("a", 0.1f));
    host->StopAllRoutines();
    engine.Step(20);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:begin"}));
}

// A wait of 0 seconds is turned into a next-frame wait, so the routine still suspends once.
TEST_F(RoutineTest, NonPositiveWaitEndsNextFrame) {
    host->StartRoutine(host->Wait("a", 0.0f));
    EXPECT_EQ(g_log.size(), 1u);
    engine.Step(1);
    EXPECT_EQ(g_log.back(), "a:end");
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrameAndFixed) {
    bool flag = false;
    auto until = [](Host* h, bool* f) -> Routine {
        co_await WaitUntil([f] { return *f; });
        h->pings += 1;
        co_await WaitForEndOfFrame{};
        h->pings += 10;
        co_await WaitForFixedUpdate{};
        h->pings += 100;
    };
    host->StartRoutine(until(host, &flag));
    engine.Step(3);
    EXPECT_EQ(host->pings, 0);
    flag = true;
    // This one Step passes two waits: the predicate holds during the frame and adds 1, then the
    // end of the frame adds 10. The fixed wait begins after that and is met in the next Step,
    // giving 111.
    engine.Step(1);
    EXPECT_EQ(host->pings, 11);
    engine.Step(1);
    EXPECT_EQ(host->pings, 111);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingSurviveDisabling) {
    host->Invoke("Ping", 0.1f);
    host->SetEnabled(false);
    engine.Step(5);
    EXPECT_EQ(host->pings, 1);
    host->InvokeRepeating("Ping", 0.0f, 0.2f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    // Ping already stands at 1. Frames 1 and 11 add one call each; the next would come at frame
    // 21.
    engine.Step(20);  // calls next frame, then every 0.2 s
    EXPECT_EQ(host->pings, 3);
    host->CancelInvoke("Ping");
    int before = host->pings;
    engine.Step(50);
    EXPECT_EQ(host->pings, before);
}

TEST_F(RoutineTest, DestroyedHostStopsItsRoutines) {
    // Frames queues a new wait every frame, so one is pending when the host goes.
    host->StartRoutine("Frames");
    Object::Destroy(host->gameObject());
    engine.Step(5);
    SUCCEED();  // no resume of a destroyed host (ASan / valgrind catch the fault)
}

}  // namespace
