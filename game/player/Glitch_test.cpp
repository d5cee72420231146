/*
 * Tests the glitch switch on a wired-up camera and sound source, and the effect's random steps
 * straight on its material. The fixture leaves the switch enabled, so each test starts with the
 * effect on and the sound at 0.5. The step tests fix the random seed to make their runs
 * repeatable.
 */
#include "game/player/Glitch.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/player/GlitchEffect.h"

namespace {

class GlitchFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Camera");
        effect = cam->AddComponent<GlitchEffect>();
        // Off at first, so that finding it enabled later proves the switch did it.
        effect->SetEnabled(false);
        GameObject* soundObj = GameObject::Create("Glitch sound");
        sound = soundObj->AddComponent<AudioSource>();
        GameObject* sw = GameObject::Create("Glitch switch");
        // Kept inactive while the references are filled in. On an active object OnEnable would run
        // before they are set and would switch nothing.
        sw->SetActive(false);
        glitch = sw->AddComponent<Glitch>();
        glitch->glitchobject = cam;
        glitch->glitchsound = soundObj;
        sw->SetActive(true);
    }
    // Constructed before SetUp runs, so the engine exists when the first object is created.
    Engine engine;
    GlitchEffect* effect = nullptr;
    AudioSource* sound = nullptr;
    Glitch* glitch = nullptr;
};

TEST_F(GlitchFixture, TheSwitchTurnsTheEffectAndItsSoundOnAndOff) {
    EXPECT_TRUE(effect->enabled());
    EXPECT_FLOAT_EQ(sound->volume, 0.5f);
    glitch->SetEnabled(false);
    EXPECT_FALSE(effect->enabled());
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
}

TEST_F(GlitchFixture, DisablingAfterTheEffectsObjectIsGoneDoesNothing) {
    // The sound's object survives, so its unchanged volume shows that OnDisable left early.
    Object::DestroyImmediate(effect->gameObject());
    glitch->SetEnabled(false);
    EXPECT_FLOAT_EQ(sound->volume, 0.5f);
}

TEST_F(GlitchFixture, ZeroIntensityNeverFlipsOrDisplaces) {
    Random::InitState(4);
    Material* m = effect->material();
    ASSERT_NE(m, nullptr);
    effect->intensity = 0.0f;
    // With intensity 0 the timers never advance and a random value cannot fall below a chance of
    // 0.
    for (int i = 0; i < 200; ++i) effect->StepGlitch(*m, 0.02f);
    EXPECT_FLOAT_EQ(m->GetFloat("displace"), 0.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("flip_up"), 0.0f);
}

TEST_F(GlitchFixture, FullIntensityFlickersWithinItsRadius) {
    Random::InitState(4);
    Material* m = effect->material();
    effect->intensity = 1.0f;
    bool displaced = false;
    // At a chance of 0.05 per step, 500 steps without any displacement have a probability of about
    // 7e-12.
    for (int i = 0; i < 500; ++i) {
        effect->StepGlitch(*m, 0.02f);
        EXPECT_LE(std::abs(m->GetFloat("filterRadius")), 3.0f);
        displaced = displaced || m->GetFloat("displace") > 0.0f;
    }
    EXPECT_TRUE(displaced) << "about one frame in twenty displaces";
}

}  // namespace
