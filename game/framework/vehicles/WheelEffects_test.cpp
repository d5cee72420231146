/*
 * Checks the wheel effects at two levels. The first two tests build a bare Truck > WheelsHubs >
 * Hub chain and call the component's methods directly, so no physics is needed. The last one puts
 * a whole car on the ground, pushes it sideways and lets the engine's steps drive the same
 * effects.
 */
#include "game/framework/vehicles/WheelEffects.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/LogCapture.h"
#include "game/framework/vehicles/CarTestScene.h"

namespace {

// With no play on awake and a zero emission rate, the particles a test counts come from explicit
// emission.
GameObject* SmokeTemplate() {
    GameObject* smoke = GameObject::Create("Smoke");
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->emissionRate = 0.0f;
    return smoke;
}

TEST(WheelEffect, LoadingPutsAStoppedCopyOfTheSmokeUnderTheWheelFacingBack) {
    Engine engine;
    GameObject* car = GameObject::Create("Truck");
    GameObject* hubs = GameObject::Create("WheelsHubs");
    hubs->transform()->SetParent(car->transform(), false);
    GameObject* hub = GameObject::Create("Hub");
    hub->transform()->SetParent(hubs->transform(), false);
    // Height 2 less the 0.4 wheel radius puts the smoke at 1.6, the bottom of the wheel.
    hub->transform()->SetPosition({1, 2, 3});
    auto* wheel = hub->AddComponent<WheelCollider>();
    wheel->radius = 0.4f;
    auto* sound = hub->AddComponent<AudioSource>();
    auto* effects = hub->AddComponent<WheelEffects>();
    effects->LoadWheelEffects(SmokeTemplate());
    ASSERT_TRUE(effects->skidmarkSmoke);
    EXPECT_EQ(effects->skidmarkSmoke->transform()->parent(), hub->transform());
    // For two unit vectors a dot product of 1 means the same direction.
    EXPECT_NEAR(Vector3::Dot(effects->skidmarkSmoke->transform()->forward(), Vector3::back), 1.0f, 1e-4f);
    EXPECT_FALSE(effects->skidmarkSmoke->isPlaying());
    EXPECT_EQ(effects->wheelCollider.get(), wheel);
    EXPECT_EQ(effects->audioSource.get(), sound);

    effects->EmitTyreSmoke();
    EXPECT_EQ(effects->skidmarkSmoke->particleCount(), 1);
    EXPECT_NEAR(effects->skidmarkSmoke->transform()->position().y, 2.0f - 0.4f, 1e-4f);
    effects->PlayAudio();
    EXPECT_TRUE(effects->PlayingAudio);
    effects->StopAudio();
    EXPECT_FALSE(effects->PlayingAudio);

    // A second load with a fresh template must keep the first copy, so the hub still has one
    // child.
    effects->LoadWheelEffects(SmokeTemplate());  // once only
    EXPECT_EQ(hub->transform()->childCount(), 1);
}

TEST(WheelEffect, ATemplateWithoutParticlesIsReportedWithTheCarsName) {
    Engine engine;
    LogCapture log;
    GameObject* car = GameObject::Create("Truck");
    GameObject* hubs = GameObject::Create("WheelsHubs");
    hubs->transform()->SetParent(car->transform(), false);
    GameObject* hub = GameObject::Create("Hub");
    hub->transform()->SetParent(hubs->transform(), false);
    auto* effects = hub->AddComponent<WheelEffects>();
    // The template has no ParticleSystem, so the smoke stays empty and the warning names the
    // topmost object, not the hub.
    effects->LoadWheelEffects(GameObject::Create("NotSmoke"));
    EXPECT_FALSE(effects->skidmarkSmoke);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Truck"));
}

TEST(WheelEffect, ASlidingCarSmokesItsWheelsAndPlaysOneSkidSound) {
    Engine engine(EngineOptions{true, 50.0f});
    cartest::BuildGround();
    CarController* car = cartest::BuildCar();
    GameObject* smoke = SmokeTemplate();
    for (int i = 0; i < 4; ++i) {
        GameObject* hub = car->WheelColliders[i]->gameObject();
        hub->AddComponent<AudioSource>()->playOnAwake = false;
        WheelEffects* effects = car->WheelEffects[i].get();
        effects->haveToLoad = true;
        effects->LoadWheelEffects(smoke);
    }
    // The car gets 25 steps on the ground before the push, as slip needs ground contact.
    engine.Step(25);
    car->Rigidbody->SetVelocity({8, 0, 0});  // sideways
    engine.Step(2);
    int playing = 0;
    int smoking = 0;
    for (int i = 0; i < 4; ++i) {
        if (car->WheelEffects[i]->PlayingAudio) ++playing;
        if (car->WheelEffects[i]->skidmarkSmoke->particleCount() > 0) ++smoking;
    }
    // Smoke is counted per wheel, but the skid sound is shared: one wheel plays it for the whole
    // car.
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(smoking, 4);
    car->Rigidbody->SetVelocity(Vector3::zero);
    engine.Step(60);
    // Which wheel held the sound is not fixed, so all four must have gone quiet.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(car->WheelEffects[i]->PlayingAudio) << "wheel " << i;
}

}  // namespace
