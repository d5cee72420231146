/*
 * Checks the mixer and sources through the samples they produce. Most tests call Mix directly, so
 * they control the exact block sizes and can work out which frame holds which value; the clock and
 * fire-rate tests step an engine instead and rely on the simulated clock. Constant clips make
 * gains readable straight from the output, while the ramp shows the playback position.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// A rising ramp that never passes through zero, so the first sounding sample is visible.
AudioClip* RampClip(int frames) {
    AudioClip* clip = AudioClip::Create("ramp", frames, 1, AudioMixer::kDefaultSampleRate);
    std::vector<float> data(frames);
    // Values rise from 0.5 to just under 0.75; frame 100 of 4000 is 0.50625. Because the ramp is a
    // straight line, interpolated samples at fractional positions can be predicted too.
    for (int i = 0; i < frames; ++i) data[i] = 0.5f + static_cast<float>(i) / (4.0f * frames);
    clip->SetData(data);
    return clip;
}

AudioClip* ConstantClip(int frames, float value) {
    AudioClip* clip = AudioClip::Create("dc", frames, 1, AudioMixer::kDefaultSampleRate);
    clip->SetData(std::vector<float>(frames, value));
    return clip;
}

// Members are built in the order declared: the engine comes first because the mixer is taken from
// it and the listener object is created in it. The listener is needed for any sound at all, since
// gains are zero without one.
class MixerTest : public ::testing::Test {
  protected:
    Engine engine;
    AudioMixer* mixer = engine.GetModule<AudioMixer>();
    GameObject* listenerObject = [] {
        GameObject* go = GameObject::Create("Listener");
        go->AddComponent<AudioListener>();
        return go;
    }();

    AudioSource* MakeSource(AudioClip* clip) {
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        // Leaves the start to each test, so no sound begins before its settings are in place.
        source->playOnAwake = false;
        source->clip = clip;
        return source;
    }
    // The result is interleaved: frame n has its left sample at 2 * n and its right one at 2 * n +
    // 1.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        mixer->Mix(frames, out.data());
        return out;
    }
};

TEST_F(MixerTest, ScheduledStartLandsOnTheExactSampleAtEveryPitch) {
    ASSERT_NE(mixer, nullptr);
    const int rate = mixer->sampleRate();
    for (float pitch : {0.5f, 1.0f, 1.5f, 2.0f, 3.0f}) {
        SCOPED_TRACE(pitch);
        AudioClip* clip = RampClip(4000);
        AudioSource* source = MakeSource(clip);
        source->pitch = pitch;
        Mix(333);  // the clock is somewhere inside a block
        // On the first pass the clock stands at 333, so the start is sample 1567, which is frame
        // 1234 of the next block.
        int64_t startSample = mixer->sampleClock() + 1234;
        source->PlayScheduled(static_cast<double>(startSample) / rate);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->scheduledStartSample(), startSample);
        int64_t blockStart = mixer->sampleClock();
        std::vector<float> out = Mix(2048);
        int offset = static_cast<int>(startSample - blockStart);
        // The frame just before the start must still be silent; the ramp has no zeros, so starting
        // one frame early would show.
        EXPECT_EQ(out[2 * (offset - 1)], 0.0f);
        for (int k = 0; k < 200; ++k) {
            // After k output frames the clip has moved pitch * k frames: at pitch 2, frame 100
            // reads position 200 and expects 0.5125.
            float expected = 0.5f + pitch * k / (4.0f * 4000);
            ASSERT_NEAR(out[2 * (offset + k)], expected, 1e-5f) << "frame " << k;
        }
        int64_t played = mixer->sampleClock() - startSample;
        // 2048 - 1234 = 814 frames have sounded, so pitch 1.5 gives 1221. Even pitch 3 reaches
        // only 2442 of 4000, so the clip has not ended.
        EXPECT_EQ(source->timeSamples(), static_cast<int>(std::floor(played * pitch)));
        // Otherwise this source would still sound in the next pitch's output.
        source->Stop();
    }
}

TEST_F(MixerTest, DspTimeRunsWhileTimeScaleIsZero) {
    Time::SetTimeScale(0.0f);
    double before = AudioSettings::dspTime();
    engine.Step(60);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(AudioSettings::dspTime() - before, 1.0, 1.0 / AudioSettings::outputSampleRate());
    // Sixty steps must come to exactly one second of samples, with none lost to rounding.
    EXPECT_EQ(mixer->sampleClock(), AudioSettings::outputSampleRate());
}

TEST_F(MixerTest, ScheduledShotsKeepExactSpacingAtALowFrameRate) {
    // Automatic fire: two alternating sources scheduled fireRate apart, whatever the frame length.
    Engine slow(EngineOptions{.simulatedFps = 15});
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioMixer* m = slow.GetModule<AudioMixer>();
    AudioClip* clip = ConstantClip(100, 0.5f);
    AudioSource* sources[2];
    for (auto*& s : sources) {
        s = GameObject::Create("Gun")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
    }
    const double fireRate = 0.097;
    double next = AudioSettings::dspTime() + 0.1;
    std::vector<int64_t> starts;
    for (int shot = 0; shot < 6;) {
        // Looks 0.1 s ahead while a frame lasts about 0.067 s, so each shot is scheduled at least
        // 0.033 s early and its start is never moved up to the current sample.
        while (next < AudioSettings::dspTime() + 0.1 && shot < 6) {
            // Scheduling replaces the source's main sound. Each source fires every 0.194 s and the
            // clip lasts 100 samples, so its last shot is over by then.
            sources[shot % 2]->PlayScheduled(next);
            starts.push_back(sources[shot % 2]->scheduledStartSample());
            next += fireRate;
            ++shot;
        }
        slow.Step(1);
    }
    // The rate works out at 4277.7 samples, and starts are whole samples, so gaps of 4277 or 4278
    // are both right.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(static_cast<double>(starts[i] - starts[i - 1]), fireRate * m->sampleRate(), 1.0);
}

TEST_F(MixerTest, OneShotsOverlapAndDoNotCountAsPlaying) {
    AudioSource* source = MakeSource(nullptr);
    AudioClip* clip = ConstantClip(1000, 0.25f);
    source->PlayOneShot(clip, 1.0f);
    Mix(300);
    // A scale of 2 turns 0.25 into 0.5. The first shot has 700 frames left here, so it is gone by
    // frame 800, while the second lasts 1000 frames from this point.
    source->PlayOneShot(clip, 2.0f);
    EXPECT_EQ(source->playingOneShots(), 2);
    EXPECT_FALSE(source->isPlaying());
    std::vector<float> out = Mix(900);
    EXPECT_NEAR(out[0], 0.25f + 0.5f, 1e-6f);  // both sound together
    EXPECT_NEAR(out[2 * 800], 0.5f, 1e-6f);    // the first one has ended
    EXPECT_EQ(source->playingOneShots(), 1);
    Mix(400);
    EXPECT_EQ(source->playingOneShots(), 0);
}

TEST_F(MixerTest, PlayCutsOffTheCurrentSoundButNotOneShots) {
    AudioClip* clip = ConstantClip(1000, 0.25f);
    AudioSource* source = MakeSource(clip);
    source->Play();
    source->PlayOneShot(clip);
    Mix(600);
    source->Play();
    EXPECT_EQ(source->timeSamples(), 0);
    std::vector<float> out = Mix(500);
    EXPECT_NEAR(out[2 * 450], 0.25f, 1e-6f);  // one-shot ended at 400, the restarted clip still plays
    EXPECT_TRUE(source->isPlaying());
}

// At distance 10 the linear fade gives (19 - 10) / (19 - 1) = 0.5, and a source straight to the
// right pans fully, leaving the left side silent. With no spatial blend, distance and direction
// stop mattering.
TEST_F(MixerTest, ThreeDimensionalSoundIsAttenuatedAndPanned) {
    AudioSource* source = MakeSource(ConstantClip(1000, 1.0f));
    source->spatialBlend = 1.0f;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 1.0f;
    source->maxDistance = 19.0f;
    source->transform()->SetPosition({10, 0, 0});  // to the listener's right
    source->Play();
    std::vector<float> out = Mix(10);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[1], 0.5f, 1e-6f);
    source->spatialBlend = 0.0f;
    out = Mix(10);
    EXPECT_NEAR(out[0], 1.0f, 1e-6f);
    EXPECT_NEAR(out[1], 1.0f, 1e-6f);
}

TEST_F(MixerTest, FollowsTheOneEnabledListenerAndIsSilentWithoutOne) {
    AudioSource* source = MakeSource(ConstantClip(2000, 1.0f));
    source->spatialBlend = 1.0f;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->maxDistance = 11.0f;
    GameObject* far = GameObject::Create("FarListener");
    far->transform()->SetPosition({0, 0, 6});
    far->AddComponent<AudioListener>();
    source->Play();
    // The fade is (11 - 6) / (11 - 1) = 0.5, which counts on a default minDistance of 1.
    EXPECT_NEAR(Mix(1)[0], 0.5f, 1e-6f);  // the newest listener is 6 m away
    far->SetActive(false);
    EXPECT_NEAR(Mix(1)[0], 1.0f, 1e-6f);
    // With no listener left the output is silent, yet the source keeps playing.
    listenerObject->SetActive(false);
    EXPECT_EQ(Mix(1)[0], 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MixerTest, ListenerVolumeAndPause) {
    AudioSource* source = MakeSource(ConstantClip(1000, 1.0f));
    source->Play();
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Mix(10)[0], 0.5f, 1e-6f);
    AudioListener::SetPause(true);
    int before = source->timeSamples();
    // The paused block passes on the mixer's clock, but the source's position stays put.
    EXPECT_EQ(Mix(10)[0], 0.0f);
    EXPECT_EQ(source->timeSamples(), before);
    AudioListener::SetPause(false);
    Mix(10);
    EXPECT_EQ(source->timeSamples(), before + 10);
}

// Volumes run from 0.25 to 1, so only the sources at 0.75 and 1 are heard, giving 0.175. The other
// two must still move on by the same 10 frames.
TEST_F(MixerTest, VoicesBeyondTheLimitAdvanceSilently) {
    mixer->maxRealVoices = 2;
    AudioClip* clip = ConstantClip(1000, 0.1f);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 4; ++i) {
        sources.push_back(MakeSource(clip));
        sources.back()->volume = 0.25f * (i + 1);
        sources.back()->Play();
    }
    std::vector<float> out = Mix(10);
    EXPECT_EQ(mixer->lastRealVoices(), 2);
    EXPECT_NEAR(out[0], 0.1f * (0.75f + 1.0f), 1e-6f);  // the two loudest
    for (AudioSource* s : sources) EXPECT_EQ(s->timeSamples(), 10);
}

}  // namespace
