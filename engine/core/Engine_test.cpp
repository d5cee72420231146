/*
 * Tests the frame loop: how many fixed steps a frame runs, how the clock moves, what a nested
 * engine restores, the order of the phases, and the windowed path of Run. Most tests feed Step or
 * Frame chosen lengths, so their results do not depend on the speed of the machine. Small
 * behaviours count or note the calls they get. The recording module is registered for the whole
 * binary, so engines built in these tests carry one, but its notes are kept only while a global
 * flag is on.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/services/LogCapture.h"
#include "engine/services/RunState.h"

namespace {

class StepCounter : public Behaviour {
  public:
    int fixedSteps = 0;
    int updates = 0;
    // The engine clamps deltas to zero or more, so -1 still showing means that Update has not run.
    float lastDelta = -1;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        ++updates;
        lastDelta = Time::deltaTime();
    }
};

struct FixedCase {
    float frameSeconds;
    float fixedDelta;
    float timeScale;
    int frames;
    // The total over all the frames of the case, not the steps per frame.
    int expectedSteps;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in its
// output, in place of raw bytes.
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.frameSeconds << " s, step " << c.fixedDelta << ", scale "
        << c.timeScale;
}

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

// The engine has to be built first: the object goes into the current world, and the Time setters
// act on the current engine's clock.
TEST_P(FixedStepTest, StepsPerFrame) {
    const FixedCase& c = GetParam();
    Engine engine;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetFixedDeltaTime(c.fixedDelta);
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) engine.Frame(c.frameSeconds);
    EXPECT_EQ(counter->fixedSteps, c.expectedSteps);
    EXPECT_EQ(counter->updates, c.frames) << "Update runs whatever the scale";
}

// In the 0.25 s case twelve steps would fit and eight run. The 1 s case is first cut to 1/3 s,
// where sixteen would fit, and meets the same cap. In the last row each frame yields 0.02 * 0.35 =
// 0.007 s, exactly one step, which must not be lost to float rounding.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedStepTest,
    ::testing::Values(FixedCase{0.02f, 0.02f, 1.0f, 50, 50},      // one step a frame
                      FixedCase{1.0f / 60, 0.02f, 1.0f, 60, 50},  // 60 fps over 50 Hz physics
                      FixedCase{0.25f, 0.02f, 1.0f, 1, 8},        // capped at 8 steps per frame
                      FixedCase{1.0f, 0.02f, 1.0f, 1, 8},         // a long hitch is clamped, no spiral
                      FixedCase{0.02f, 0.02f, 0.0f, 100, 0},      // time scale 0 freezes the steps
                      FixedCase{0.02f, 0.0f, 1.0f, 10, 0},        // fixedDeltaTime 0: no steps, no hang
                      FixedCase{0.02f, -1.0f, 1.0f, 10, 0},
                      FixedCase{0.02f, 0.007f, 0.35f, 100, 100}));  // bullet time scales the step too

// The second half checks that Update still runs at time scale 0: it records a delta of 0 while the
// unscaled delta stays at the real 0.02.
TEST(EngineTest, DeltaTimeIsCappedAndScaled) {
    Engine engine;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    engine.Frame(2.0);
    EXPECT_NEAR(counter->lastDelta, 1.0f / 3.0f, 1e-6f);
    Time::SetTimeScale(0.0f);
    engine.Frame(0.02);
    EXPECT_EQ(counter->lastDelta, 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.02f, 1e-6f);
}

// Fifty frames of 1/50 s make one second. The smoothed delta stays at 0.02 because the frames are
// equally long.
TEST(EngineTest, ClockFieldsAdvance) {
    Engine engine(EngineOptions{.simulatedFps = 50});
    engine.Step(50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 50);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f, 1e-4f);
}

TEST(EngineTest, NestedEngineHandsTheOuterWorldClockAndEngineBack) {
    Engine outer(EngineOptions{.simulatedFps = 50});
    auto* counter = GameObject::Create("Outer")->AddComponent<StepCounter>();
    outer.Step(5);
    {
        Engine inner;
        EXPECT_EQ(Engine::current(), &inner);
        EXPECT_EQ(&World::current(), &inner.world());
        EXPECT_EQ(GameObject::Find("Outer"), nullptr) << "the inner world is empty";
        inner.Step(3);
        // The inner engine counts its own frames from zero; the five already run by the outer one
        // do not show.
        EXPECT_EQ(Time::frameCount(), 3);
    }
    // Capturing starts once the inner engine is gone, so the error count at the end covers what
    // the outer engine does after taking over again.
    LogCapture log;
    EXPECT_EQ(Engine::current(), &outer);
    EXPECT_EQ(&World::current(), &outer.world());
    EXPECT_EQ(&Time::state(), &outer.time());
    EXPECT_EQ(&RunState::current(), &outer.runState());
    EXPECT_EQ(GameObject::Find("Outer"), counter->gameObject());
    GameObject* made = GameObject::Create("AfterInner");
    EXPECT_EQ(made->scene().handle, World::kFirstScene);
    outer.Step(5);
    // Five updates before the inner engine and five after it; the inner steps must not have
    // reached this object.
    EXPECT_EQ(counter->updates, 10) << "the outer objects keep updating";
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u) << "nothing fell back to a stray world";
}

// What one frame did, in order, while `g_recording` is on.
std::vector<std::string> g_frame;
// PhaseProbe reads this flag as well, to tell the warm-up frame from the recorded one.
bool g_recording = false;

void Note(const std::string& what) {
    if (g_recording) g_frame.push_back(what);
}

class FrameRecorder : public EngineModule {
  public:
    explicit FrameRecorder(Engine&) {}
    void FrameStart() override { Note("module FrameStart"); }
    void FixedStep(float) override { Note("module FixedStep"); }
    void AfterUpdate() override { Note("module AfterUpdate"); }
    void AfterLateUpdate() override { Note("module AfterLateUpdate"); }
    void Render() override { Note("module Render"); }
    void GUI() override { Note("module GUI"); }
    void FrameEnd() override { Note("module FrameEnd"); }
    void AfterDestroys() override { Note("module AfterDestroys"); }
};
// The macro builds the module from an Engine&, hence the otherwise unused constructor parameter.
REGISTER_ENGINE_MODULE(FrameRecorder, 1000);

// Sits on the doomed object, so its note marks the moment when a deferred destroy takes effect.
class DestroyProbe : public Behaviour {
  public:
    void OnDestroy() override { Note("OnDestroy"); }
};

// Acts differently in two successive frames: the first starts the routines whose waits end in the
// next frame, and the recorded one starts a wait that ends in the same frame and schedules the
// destroy.
class PhaseProbe : public Behaviour {
  public:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (!g_recording) {  // the frame before the recorded one: waits that end in it
            // The fixed steps of this frame are over by the time Update runs, so this wait ends
            // after the next frame's fixed step.
            StartRoutine(AfterFixedStep());
            StartRoutine(NextFrame());
            return;
        }
        StartRoutine(EndOfFrame());
        // Requested during Update, yet OnDestroy is expected after FrameEnd, which shows that the
        // destroy is deferred.
        if (doomed) Object::Destroy(doomed);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    Routine AfterFixedStep() {
        co_await WaitForFixedUpdate{};
        Note("routine after the fixed step");
    }
    Routine NextFrame() {
        co_await nullptr;
        Note("routine next frame");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        Note("routine at the end of the frame");
    }
    GameObject* doomed = nullptr;
};

// The first step is a warm-up that lets the probe start its two waiting routines; only the second
// is recorded. A frame of 0.02 s gives one fixed step, so the expected list holds each fixed-step
// entry once.
TEST(EngineTest, OneFrameRunsItsPhasesInOrder) {
    g_frame.clear();
    Engine engine(EngineOptions{.simulatedFps = 50});  // one fixed step of 0.02 s a frame
    auto* probe = GameObject::Create("Probe")->AddComponent<PhaseProbe>();
    probe->doomed = GameObject::Create("Doomed");
    probe->doomed->AddComponent<DestroyProbe>();
    engine.Step(1);
    g_recording = true;
    engine.Step(1);
    g_recording = false;
    std::vector<std::string> expected{
        "module FrameStart",
        "FixedUpdate",
        "module FixedStep",
        "routine after the fixed step",
        "Update",
        "routine next frame",
        "module AfterUpdate",
        "LateUpdate",
        "module AfterLateUpdate",
        "module Render",
        "module GUI",
        "routine at the end of the frame",
        "module FrameEnd",
        "OnDestroy",
        "module AfterDestroys",
    };
    EXPECT_EQ(g_frame, expected);
}

// A windowed run in a test binary without the platform module: no window opens,
// but Run() takes its windowed path.
EngineOptions WindowedRun(bool fixedStep) {
    // 1/64 is exact in binary floating point, so times summed from it can be compared for
    // equality.
    return EngineOptions{.headless = false, .simulatedFps = 64.0f, .fixedStep = fixedStep};
}

// Takes real time in every Update, so a clock that follows the wall would show it.
class SlowFrames : public Behaviour {
  public:
    std::vector<float> deltas;
    void Update() override {
        deltas.push_back(Time::deltaTime());
        std::this_thread::sleep_for(kFrameWork);
    }
    static constexpr std::chrono::milliseconds kFrameWork{5};
};

// Each Update sleeps 5 ms of real time, yet eight frames must add up to exactly 8/64 = 0.125 s.
TEST(EngineRunTest, FixedStepInAWindowAdvancesTheClockByTheStep) {
    Engine engine(WindowedRun(true));
    auto* slow = GameObject::Create("slow")->AddComponent<SlowFrames>();
    engine.Run(8);
    EXPECT_EQ(Time::timeAsDouble(), 8.0 / 64.0);
    EXPECT_EQ(slow->deltas, std::vector<float>(8, 1.0f / 64.0f));
}

// A frame's delta spans the iteration before it, including that Update's sleep. The loop skips
// index 0 because the first delta is measured right after Run begins and covers almost nothing.
TEST(EngineRunTest, WithoutFixedStepAWindowFollowsTheWallClock) {
    Engine engine(WindowedRun(false));
    auto* slow = GameObject::Create("slow")->AddComponent<SlowFrames>();
    engine.Run(4);
    ASSERT_EQ(slow->deltas.size(), 4u);
    const float work = std::chrono::duration<float>(SlowFrames::kFrameWork).count();
    for (size_t i = 1; i < slow->deltas.size(); ++i)
        EXPECT_GE(slow->deltas[i], work) << "frame " << i << " lasted as long as its Update";
}

}  // namespace
