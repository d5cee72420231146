#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/services/LogCapture.h"
#include "engine/services/RunState.h"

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
        EXPECT_EQ(Time::frameCount(), 3);
    }
    LogCapture log;
    EXPECT_EQ(Engine::current(), &outer);
    EXPECT_EQ(&World::current(), &outer.world());
    EXPECT_EQ(&Time::state(), &outer.time());
    EXPECT_EQ(&RunState::current(), &outer.runState());
    EXPECT_EQ(GameObject::Find("Outer"), counter->gameObject());
    GameObject* made = GameObject::Create("AfterInner");
    EXPECT_EQ(made->scene().handle, World::kFirstScene);
    outer.Step(5);
    EXPECT_EQ(counter->updates, 10) << "the outer objects keep updating";
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u) << "nothing fell back to a stray world";
}

}  // namespace
