/*
 * Checks the car's engine sound with a camera and a bare car: how many sources exist at a given
 * distance, and the pitch and volume they get. The fixture leaves both objects at the origin, in
 * range, so one step is enough to start the sound. Tests then move the camera or set the
 * controller's revs and throttle directly, in place of real driving.
 */
#include "game/framework/vehicles/CarAudio.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/vehicles/CarController.h"

namespace {

class EngineSound : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        // The tag lets the engine's main-camera lookup find it; without a camera the car counts as
        // out of range and no source would appear.
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->transform();
        car = GameObject::Create("Car");
        controller = car->AddComponent<CarController>();
        audio = car->AddComponent<CarAudio>();
        for (auto* clip :
             {&audio->lowAccelClip, &audio->lowDecelClip, &audio->highAccelClip, &audio->highDecelClip})
            *clip = AudioClip::Create("engine", 44100, 1, 44100);
    }
    // Counts every source on the car, including those CarAudio did not make.
    int SourceCount() const { return static_cast<int>(car->GetComponents<AudioSource>().size()); }

    Engine engine;
    Transform* camera = nullptr;
    GameObject* car = nullptr;
    CarController* controller = nullptr;
    CarAudio* audio = nullptr;
};

TEST_F(EngineSound, FourLoopingSourcesNearTheCameraAndNoneFarAway) {
    engine.Step(1);
    ASSERT_TRUE(audio->m_StartedSound);
    EXPECT_EQ(SourceCount(), 4);
    AudioSource* high = audio->m_HighAccel.get();
    ASSERT_NE(high, nullptr);
    EXPECT_TRUE(high->loop);
    EXPECT_FLOAT_EQ(high->minDistance, 5.0f);
    EXPECT_FLOAT_EQ(high->maxDistance, 500.0f);

    // 600 is beyond the default range of 500.
    camera->SetPosition({600, 0, 0});
    // The second step leaves time for the destroyed sources to be gone before they are counted.
    engine.Step(2);
    EXPECT_FALSE(audio->m_StartedSound);
    EXPECT_EQ(SourceCount(), 0);
    camera->SetPosition({10, 0, 0});
    engine.Step(1);
    EXPECT_EQ(SourceCount(), 4);
}

TEST_F(EngineSound, LeavingRangeRemovesOnlyItsOwnSources) {
    // Stands for any other sound on the car: five sources in range, and just this one left after
    // leaving it.
    auto* horn = car->AddComponent<AudioSource>();
    engine.Step(1);
    EXPECT_EQ(SourceCount(), 5);
    camera->SetPosition({600, 0, 0});
    engine.Step(2);
    EXPECT_EQ(SourceCount(), 1);
    EXPECT_EQ(car->GetComponent<AudioSource>(), horn);
}

TEST_F(EngineSound, SimpleStyleHasOneSourceAtFullVolume) {
    // Set before the first step, because the style decides which sources are created.
    audio->engineSoundStyle = CarAudio::EngineAudioOptions::Simple;
    controller->Revs = 0.5f;
    engine.Step(2);
    EXPECT_EQ(SourceCount(), 1);
    // pitch = min(6, 1 + 5 × 0.5) × 1 × 0.25
    EXPECT_FLOAT_EQ(audio->m_HighAccel->pitch, 3.5f * 0.25f);
    EXPECT_FLOAT_EQ(audio->m_HighAccel->volume, 1.0f);
}

struct MixCase {
    const char* name;
    float revs;
    float accel;
    // Expected volumes, in the order the clips are declared.
    float lowAccel, lowDecel, highAccel, highDecel;
};

// Test names and failure messages show the case by its name.
void PrintTo(const MixCase& c, std::ostream* os) {
    *os << c.name;
}

class FourChannelMix : public EngineSound, public ::testing::WithParamInterface<MixCase> {};

TEST_P(FourChannelMix, VolumesCrossFadeByRevsAndThrottle) {
    const MixCase& c = GetParam();
    // Creates the sources, which the direct Update below then mixes.
    engine.Step(1);
    controller->Revs = c.revs;
    controller->AccelInput = c.accel;
    // Called by hand instead of stepping, so no other component can change the revs or throttle
    // just set.
    audio->Update();
    EXPECT_NEAR(audio->m_LowAccel->volume, c.lowAccel, 1e-4f);
    EXPECT_NEAR(audio->m_LowDecel->volume, c.lowDecel, 1e-4f);
    EXPECT_NEAR(audio->m_HighAccel->volume, c.highAccel, 1e-4f);
    EXPECT_NEAR(audio->m_HighDecel->volume, c.highDecel, 1e-4f);
}

// At half revs the high share is InverseLerp(0.2, 0.8, 0.5) = 0.5 → 1 - 0.25 = 0.75, and so is the low share.
INSTANTIATE_TEST_SUITE_P(Corners, FourChannelMix,
                         ::testing::Values(MixCase{"IdleOffThrottle", 0.0f, 0.0f, 0, 1, 0, 0},
                                           MixCase{"IdleFullThrottle", 0.0f, 1.0f, 1, 0, 0, 0},
                                           MixCase{"TopRevsOffThrottle", 1.0f, 0.0f, 0, 0, 0, 1},
                                           MixCase{"TopRevsFullThrottle", 1.0f, 1.0f, 0, 0, 1, 0},
                                           MixCase{"HalfRevsFullThrottle", 0.5f, 1.0f, 0.75f, 0, 0.75f, 0}),
                         [](const ::testing::TestParamInfo<MixCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
