#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
        ps->emissionRate = 10.0f;
        ps->startLifetime = 1.0f;
        ps->startSpeed = 0.0f;
    }
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    engine.Step(25);  // 0.5 s at 10 per second
    EXPECT_EQ(ps->particleCount(), 5);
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
    EXPECT_TRUE(ps->isPlaying());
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
    engine.Step(5);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitAddsAtOnceAndRespectsTheCap) {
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
    Time::SetTimeScale(0.0f);
    engine.Step(100);
    EXPECT_EQ(ps->particleCount(), before);
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
    ParticleSystem* idle = GameObject::Create("Idle")->AddComponent<ParticleSystem>();
    idle->playOnAwake = false;
    idle->gameObject()->SetActive(false);
    idle->gameObject()->SetActive(true);
    engine.Step(10);
    EXPECT_EQ(idle->particleCount(), 0);
    idle->Play();
    engine.Step(10);
    EXPECT_GT(idle->particleCount(), 0);
}

}  // namespace
