/*
 * Steps a real engine at a simulated 50 frames a second and checks how an emitter fills, drains,
 * ends, restarts and freezes. Frame counts stand for time: 50 steps are one second, so the
 * expected particle numbers follow from rate and lifetime. The fixture's emitter settles at 10 per
 * second times one second of life, about ten particles. The last part runs one emitter in a window
 * and again headless, and compares the two results.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"

#include <cstdlib>

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    // The emitter is already playing when these values are set, since playOnAwake defaults to
    // true; they take effect from the next step. No test has to call Play for it to emit.
    void SetUp() override {
        ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
        ps->emissionRate = 10.0f;
        ps->startLifetime = 1.0f;
        ps->startSpeed = 0.0f;
    }
    // Built before SetUp runs, so the objects made there have a running engine. One step is 1 / 50
    // = 0.02 s.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    engine.Step(25);  // 0.5 s at 10 per second
    EXPECT_EQ(ps->particleCount(), 5);
    // Now at 1.5 s: about 15 were emitted and the first 5 have died.
    engine.Step(50);  // steady state: one second's worth alive (the one dying this frame may linger)
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    for (const auto& p : ps->particles()) {
        EXPECT_GT(p.remainingLifetime, 0.0f);
        EXPECT_LE(p.remainingLifetime, 1.0f);
    }
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
    engine.Step(50);
    ps->Stop();
    // A stopped system counts as playing until its last particle dies.
    EXPECT_TRUE(ps->isPlaying());
    // 0.5 s after Stop the older half is gone, and 30 more frames take it to 1.1 s, past the
    // one-second life of the youngest.
    engine.Step(25);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 10);
    engine.Step(30);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAfterItsDuration) {
    ps->loop = false;
    ps->duration = 0.5f;
    // Switching the object off and on restarts the system, so the half second is counted from
    // here. Emission ends at 0.5 s and the last particle by 1.5 s, well inside the 2 s stepped.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    engine.Step(100);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ReactivationRestartsFromEmpty) {
    ps->loop = false;
    ps->duration = 0.2f;
    engine.Step(100);
    ASSERT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    // 0.1 s at 10 per second is just enough for one particle.
    engine.Step(5);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitAddsAtOnceAndRespectsTheCap) {
    // With no emission and no step in between, the count changes through Emit alone: 12, then
    // filled up to the cap of 30, then unchanged by a negative count.
    ps->emissionRate = 0.0f;
    ps->maxParticles = 30;
    ps->Emit(12);
    EXPECT_EQ(ps->particleCount(), 12);
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Emit(-4);
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
    engine.Step(10);
    int before = ps->particleCount();
    // The pipeline simulates with Time::deltaTime(), which is zero here. The 100 frames would
    // otherwise be 2 s, enough to change the count.
    Time::SetTimeScale(0.0f);
    engine.Step(100);
    EXPECT_EQ(ps->particleCount(), before);
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
    ParticleSystem* idle = GameObject::Create("Idle")->AddComponent<ParticleSystem>();
    idle->playOnAwake = false;
    // Adding the component enabled it while playOnAwake was still true; it has to be enabled again
    // for the new value to count.
    idle->gameObject()->SetActive(false);
    idle->gameObject()->SetActive(true);
    engine.Step(10);
    EXPECT_EQ(idle->particleCount(), 0);
    idle->Play();
    engine.Step(10);
    EXPECT_GT(idle->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitsAndAgesInAHeadlessEngine) {
    ASSERT_NE(dynamic_cast<NullRenderBackend*>(&RenderPipeline::instance()->backend()), nullptr);
    ps->emissionRate = 0.0f;
    ps->shape = ParticleSystemShape::Point;  // straight down the local forward axis
    ps->startSpeed = 2.0f;
    ps->startColor = Color::white;
    ps->endColor = Color::black;
    ps->Emit(1);
    engine.Step(10);  // 0.2 s at 50 frames a second
    ASSERT_EQ(ps->particleCount(), 1);
    const ParticleSystem::Particle& p = ps->particles().front();
    EXPECT_NEAR(p.remainingLifetime, 0.8f, 1e-4f);
    EXPECT_NEAR(p.position.z, 0.4f, 1e-4f);
    EXPECT_NEAR(p.color.r, 0.8f, 1e-4f) << "a fifth of the way to the end colour";
    engine.Step(45);
    EXPECT_EQ(ps->particleCount(), 0) << "gone after its one-second life";
}

// The same emitter stepped in a window and headless ends in the same state.
std::vector<ParticleSystem::Particle> RunEmitter(bool headless) {
    Engine engine(
        EngineOptions{.headless = headless, .simulatedFps = 50.0f, .windowWidth = 160, .windowHeight = 120});
    // No window could be had, so the engine fell back to headless; the empty list tells the caller
    // to skip.
    if (!headless && Platform::isHeadless()) return {};
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->transform()->SetPosition({0, 0, 5});
    ps->shape = ParticleSystemShape::Point;
    ps->emissionRate = 25.0f;
    ps->startLifetime = 0.5f;
    ps->gravityModifier = 1.0f;
    ps->endSizeMultiplier = 3.0f;
    engine.Step(40);
    // Returned as a copy, because the local engine and its objects end with this function.
    return ps->particles();
}

// Values are compared exactly, with no tolerance: both runs use the same fixed step and each
// system's random state starts from the same constant. The 40 frames are 0.8 s against a life of
// 0.5 s, so the removal of dead particles is compared too.
TEST(ParticleSystemDisplay, SimulatesTheSameInAWindowAsHeadless) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to compare with a window";
    std::vector<ParticleSystem::Particle> windowed = RunEmitter(false);
    if (windowed.empty()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    std::vector<ParticleSystem::Particle> headless = RunEmitter(true);
    ASSERT_EQ(windowed.size(), headless.size());
    for (size_t i = 0; i < windowed.size(); ++i) {
        EXPECT_EQ(windowed[i].position, headless[i].position) << "particle " << i;
        EXPECT_EQ(windowed[i].remainingLifetime, headless[i].remainingLifetime) << "particle " << i;
        EXPECT_EQ(windowed[i].size, headless[i].size) << "particle " << i;
    }
}

}  // namespace
