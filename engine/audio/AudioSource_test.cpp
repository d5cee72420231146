/*
 * Checks audio sources from the outside: distance gain is read directly, while playback is driven
 * either by stepping the engine or by asking the mixer for an exact number of frames. Sixty engine
 * steps make one second of sound, so the expected times follow from the step counts. The fixture
 * tests share a one-second clip and a source that waits for Play. The others build their own
 * engine to cover roll-off, scene loading and temporary sources.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

namespace {

struct RolloffCase {
    AudioRolloffMode mode;
    float distance;
    float gain;
};

TEST(AudioSourceRolloff, DistanceAttenuationTable) {
    Engine engine;
    auto* source = GameObject::Create("S")->AddComponent<AudioSource>();
    source->minDistance = 2.0f;
    source->maxDistance = 10.0f;
    // With a range of 2 to 10, linear gain is (10 - d) / (10 - 2), so 6 gives 4 / 8 = 0.5.
    // Logarithmic gain is 2 / d, so 4 gives 0.5 and the far end keeps 2 / 10 = 0.2 instead of
    // fading to zero. Both stay at 1 inside the minimum distance.
    const RolloffCase cases[] = {
        {AudioRolloffMode::Linear, 0.0f, 1.0f},        {AudioRolloffMode::Linear, 2.0f, 1.0f},
        {AudioRolloffMode::Linear, 6.0f, 0.5f},        {AudioRolloffMode::Linear, 8.0f, 0.25f},
        {AudioRolloffMode::Linear, 10.0f, 0.0f},       {AudioRolloffMode::Linear, 50.0f, 0.0f},
        {AudioRolloffMode::Logarithmic, 1.0f, 1.0f},   {AudioRolloffMode::Logarithmic, 4.0f, 0.5f},
        {AudioRolloffMode::Logarithmic, 8.0f, 0.25f},  {AudioRolloffMode::Logarithmic, 10.0f, 0.2f},
        {AudioRolloffMode::Logarithmic, 100.0f, 0.2f},  // held past maxDistance
    };
    for (const auto& c : cases) {
        source->rolloffMode = c.mode;
        EXPECT_NEAR(source->DistanceGain(c.distance), c.gain, 1e-6f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.distance;
    }
    source->rolloffMode = AudioRolloffMode::Linear;
    source->maxDistance = 1.0f;  // below minDistance: no fade zone
    // 1.5 is past the maximum of 1 yet within the minimum of 2, and the minimum wins.
    EXPECT_EQ(source->DistanceGain(1.5f), 1.0f);
    EXPECT_EQ(source->DistanceGain(3.0f), 0.0f);
    source->rolloffMode = AudioRolloffMode::Custom;
    source->maxDistance = 10.0f;
    // The curve is read at distance / maxDistance, here 5 / 10 = 0.5, where a line from 1 to 0
    // gives 0.5.
    source->customRolloffCurve = AnimationCurve::Linear(0, 1, 1, 0);
    EXPECT_NEAR(source->DistanceGain(5.0f), 0.5f, 1e-6f);
}

class SourceTest : public ::testing::Test {
  protected:
    // Members are initialised in this order: the engine comes first because the mixer is fetched
    // from it, and the source's initialiser needs both go and clip.
    Engine engine;
    AudioMixer* mixer = engine.GetModule<AudioMixer>();
    AudioClip* clip = AudioClip::Create("tone", 44100, 1, AudioMixer::kDefaultSampleRate);
    GameObject* go = GameObject::Create("Speaker");
    AudioSource* source = [this] {
        auto* s = go->AddComponent<AudioSource>();
        s->clip = clip;
        s->playOnAwake = false;
        return s;
    }();
};

TEST_F(SourceTest, PlayOnAwakeRestartsOnEveryEnable) {
    source->playOnAwake = true;
    // The flag was set after the component was added, so switching the object off and on supplies
    // the enable that starts playback.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    engine.Step(30);
    EXPECT_GT(source->time(), 0.4f);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // A restart begins at frame 0 instead of resuming from the half second reached before.
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(SourceTest, PauseHoldsThePositionAndPlayResumes) {
    source->Play();
    engine.Step(15);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    float held = source->time();
    engine.Step(15);
    EXPECT_FLOAT_EQ(source->time(), held);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), held);
    // Play has already resumed the source, so this call must leave it undisturbed: 15 more steps
    // add just 0.25 s.
    source->UnPause();
    engine.Step(15);
    EXPECT_NEAR(source->time(), held + 0.25f, 1e-3f);
}

TEST_F(SourceTest, TimeCanBeWrittenBeforeAndDuringPlayback) {
    source->SetTime(0.5f);
    // Playback starts from the position written while stopped instead of rewinding to 0.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->SetTime(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->SetTime(5.0f);  // clamped to the clip
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    LogCapture capture;
    source->SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
}

TEST_F(SourceTest, ClipEndsOrLoops) {
    source->Play();
    // 66 steps are 1.1 s, just past the end of the one-second clip; finishing also returns the
    // position to 0.
    engine.Step(66);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->loop = true;
    source->Play();
    // 1.5 s of a looped one-second clip wraps once and lands on 0.5 s.
    engine.Step(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
}

TEST_F(SourceTest, PitchChangesTheRateAndZeroHolds) {
    source->pitch = 0.0f;
    source->Play();
    engine.Step(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    source->pitch = 0.5f;
    // Half a second at half speed covers a quarter second of the clip, which also shows that the
    // steps at zero pitch left no time to catch up.
    engine.Step(30);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
}

TEST_F(SourceTest, ScheduledEndStopsOnItsSample) {
    source->Play();
    double now = static_cast<double>(mixer->sampleClock()) / mixer->sampleRate();
    // The end is given in audio clock seconds, hence the conversion above. 0.1 s is 6 steps, so
    // after 12 steps the one-second clip can only have stopped because of the schedule.
    source->SetScheduledEndTime(now + 0.1);
    engine.Step(12);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, DisabledSourceWarnsAndStaysSilent) {
    source->SetEnabled(false);
    LogCapture capture;
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playingOneShots(), 0);
    // One warning for Play and one for PlayOneShot; neither call leaves a voice behind.
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
}

TEST_F(SourceTest, SourcesComeAndGoAtRunTime) {
    std::vector<GameObject*> extra;
    for (int i = 0; i < 8; ++i) {
        extra.push_back(GameObject::Create("Extra"));
        auto* s = extra.back()->AddComponent<AudioSource>();
        s->clip = clip;
    }
    engine.Step(2);
    for (GameObject* e : extra) Object::Destroy(e);
    source->Play();
    engine.Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 3.0f / 60.0f, 1e-3f);
}

TEST_F(SourceTest, MuteSilencesButKeepsTime) {
    // Without a listener the output would be silent anyway, so one is needed for the zero below to
    // prove that mute works.
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioClip* dc = AudioClip::Create("dc", 100, 1, AudioMixer::kDefaultSampleRate);
    dc->SetData(std::vector<float>(100, 1.0f));
    source->clip = dc;
    source->mute = true;
    source->Play();
    // Output is interleaved stereo, so 10 frames take 20 floats.
    std::vector<float> out(20);
    mixer->Mix(10, out.data());
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(source->timeSamples(), 10);
}

// A voice nobody hears skips its samples; it must still keep the time of one that is heard, looped or not.
TEST_F(SourceTest, AVoiceNobodyHearsKeepsTheTimeOfOneThatIsHeard) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioClip* shortClip = AudioClip::Create("short", 1000, 1, AudioMixer::kDefaultSampleRate);
    shortClip->SetData(std::vector<float>(1000, 0.5f));
    for (bool loop : {true, false}) {
        AudioSource* heard = GameObject::Create("Heard")->AddComponent<AudioSource>();
        AudioSource* muted = GameObject::Create("Muted")->AddComponent<AudioSource>();
        for (AudioSource* s : {heard, muted}) {
            s->clip = shortClip;
            s->playOnAwake = false;
            s->loop = loop;
            s->pitch = 0.73f;
            s->Play();
        }
        muted->mute = true;
        std::vector<float> out(2 * 256);
        // Nine blocks are 2304 frames. At this pitch the looped voice passes the clip's end once,
        // and the unlooped one finishes during the sixth block, so both the wrap and the ending
        // are compared.
        for (int block = 0; block < 9; ++block) {
            std::fill(out.begin(), out.end(), 0.0f);
            mixer->Mix(256, out.data());
            ASSERT_EQ(muted->isPlaying(), heard->isPlaying()) << "block " << block << (loop ? " looped" : "");
            // One frame of slack allows for rounding of the fractional position.
            EXPECT_NEAR(muted->timeSamples(), heard->timeSamples(), 1) << "block " << block;
        }
        EXPECT_EQ(heard->isPlaying(), loop) << "a clip of 1000 samples at 0.73 lasts about 1370";
    }
}

}  // namespace

namespace {

TEST(AudioSourceScene, FieldsComeFromSceneFiles) {
    Engine engine;
    LogCapture capture;
    auto roots = SceneLoader::LoadSceneJson(nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Siren", "components": [{"type": "AudioSource", "fields": {
            "clip": "siren_loop", "loop": true, "volume": 0.5, "spatialBlend": 1,
            "rolloffMode": "Linear", "minDistance": 3, "maxDistance": 50}}]}]})"),
                                            "test");
    ASSERT_EQ(roots.size(), 1u);
    auto* source = roots[0]->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->maxDistance, 50.0f);
    ASSERT_NE(source->clip.get(), nullptr);
    EXPECT_TRUE(source->clip->isPlaceholder());
    EXPECT_TRUE(source->isPlaying());                    // plays on awake by default
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);  // the missing clip
}

}  // namespace

namespace {

TEST(AudioSourceAtPoint, PlaysFromATemporaryObjectThatGoesAway) {
    Engine engine;
    AudioClip* clip = AudioClip::Create("boom", 22050, 1, AudioMixer::kDefaultSampleRate);
    AudioSource* source = AudioSource::PlayClipAtPoint(clip, {1, 2, 3}, 0.7f);
    ASSERT_NE(source, nullptr);
    // The object is destroyed during the steps below and the Ref then tests false; the raw source
    // pointer must not be used after that.
    Ref<GameObject> go(source->gameObject());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    // The clip lasts 22050 frames, which is half a second or 30 steps: 20 steps fall inside it and
    // 40 beyond it.
    engine.Step(20);
    EXPECT_TRUE(go);
    engine.Step(20);
    EXPECT_FALSE(go);
}

}  // namespace
