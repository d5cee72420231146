#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace {

class StepCounter : public Behaviour {
  public:
    int fixedSteps = 0;
    int updates = 0;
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
    int expectedSteps;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.frameSeconds << " s, step " << c.fixedDelta << ", scale "
        << c.timeScale;
}

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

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

TEST(EngineTest, ClockFieldsAdvance) {
    Engine engine(EngineOptions{.simulatedFps = 50});
    engine.Step(50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 50);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f, 1e-4f);
}

// A windowed run in a test binary without the platform module: no window opens,
// but Run() takes its windowed path.
EngineOptions WindowedRun(bool fixedStep) {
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

TEST(EngineRunTest, FixedStepInAWindowAdvancesTheClockByTheStep) {
    Engine engine(WindowedRun(true));
    auto* slow = GameObject::Create("slow")->AddComponent<SlowFrames>();
    engine.Run(8);
    EXPECT_EQ(Time::timeAsDouble(), 8.0 / 64.0);
    EXPECT_EQ(slow->deltas, std::vector<float>(8, 1.0f / 64.0f));
}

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
