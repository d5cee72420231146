/*
 * Moves an object frame by frame and checks whether its sound starts. The fixture uses up the
 * first frame and stops the source, so each test begins in silence.
 */
#include "game/framework/combat/PlayerMovementSound.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class MovementSound : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Player");
        source = go->AddComponent<AudioSource>();
        // Five seconds of mono sound, so a sound started by any step is still playing when the
        // test checks.
        source->clip = AudioClip::Create("step", 44100 * 5, 1, 44100);
        source->volume = 1.0f;
        go->AddComponent<PlayerMovementSound>();
        engine.Step(1);  // the first frame measures the move from the origin
        source->Stop();
        mover = go->transform();
    }

    void Walk(const Vector3& perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            mover->SetPosition(mover->position() + perFrame);
            engine.Step(1);
        }
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    AudioSource* source = nullptr;
    Transform* mover = nullptr;
};

TEST_F(MovementSound, SmallStepsAndClimbsStayQuiet) {
    // Each step is below the 0.1 limit, although the ten together cover 0.9.
    Walk(Vector3(0.09f, 0, 0), 10);
    // Climbs 5 units in all, but height is left out of the measure.
    Walk(Vector3(0, 0.5f, 0), 10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MovementSound, WalkingPlaysTheSoundQuietly) {
    Walk(Vector3(0.15f, 0, 0), 1);
    EXPECT_TRUE(source->isPlaying());
    // The fixture set the volume to 1, so 0.01 comes from the component.
    EXPECT_FLOAT_EQ(source->volume, 0.01f);
}

}  // namespace
