/*
 * Plays clips through a real object pool and checks which player is taken, how it is set up and
 * when it is freed. The fixture builds pool 0 from an inactive template with a timer and an audio
 * source; the tests then advance game time and look at whether the pooled player is still active.
 * That active state stands for "in use" throughout.
 */
#include "game/player/PlayAudioAtPos.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/LogCapture.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/TempAudioTimer.h"

namespace {

constexpr int kFps = 60;
constexpr int kRate = 22050;

class SoundFixture : public ::testing::Test {
  protected:
    // The time scale outlives a test's engine, so it is reset even when a test fails part way.
    void TearDown() override { Time::SetTimeScale(1.0f); }

    KelObjectPool* MakePool(int players) {
        GameObject* player = GameObject::Create("Sound player");
        auto* timer = player->AddComponent<TempAudioTimer>();
        // PlayClipAt finds the source through the timer's aSource, so the template needs this link
        // as well as the component.
        timer->aSource = player->AddComponent<AudioSource>();
        player->SetActive(false);
        pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(1);
        pool->objRegistry[0].template_ = player;
        pool->objRegistry[0].poolSize = players;
        // The registry has to be filled in before this step, after which the tests can read
        // pooledObjs.
        engine.Step(1);
        return pool;
    }
    static AudioClip* Clip(float seconds) {
        // The length is given in samples: 0.4 s at 22050 a second is 8820.
        return AudioClip::Create("blip", static_cast<int>(seconds * kRate), 1, kRate);
    }
    GameObject* Player(int i) const { return pool->objRegistry[0].pooledObjs[i].get(); }
    // Adding a half rounds to the nearest frame, so a product just under 36 is not cut to 35.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine;
    KelObjectPool* pool = nullptr;
};

TEST_F(SoundFixture, PlaysOnTheNextPlayerOfPoolZeroWithTheGivenSettings) {
    MakePool(2);
    AudioSource* source =
        PlayAudioAtPos::PlayClipAt(Clip(0.4f), Vector3(4, 0, 2), 0.75f, 1.0f, 1.2f, 1.0f, 500.0f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), Player(0));
    EXPECT_TRUE(Player(0)->activeSelf());
    EXPECT_EQ(Player(0)->transform()->position(), Vector3(4, 0, 2));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.75f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->pitch, 1.2f);
    EXPECT_FLOAT_EQ(source->minDistance, 1.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 500.0f);
    // The ring has moved on, so the next sound would take the second player.
    EXPECT_EQ(pool->objRegistry[0].nextActive, 1);
}

// The player is kept for the clip's length in game time: 0.4 s at a time scale of 0.35 is about 1.14 s.
TEST_F(SoundFixture, ThePlayerIsFreedAfterTheClipInGameTime) {
    MakePool(2);
    Time::SetTimeScale(0.35f);
    PlayAudioAtPos::PlayClipAt(Clip(0.4f), Vector3::zero, 1.0f, 1.0f);
    // 1.05 s at this scale is about 0.37 s of game time, short of the clip's 0.4 s; the further
    // 0.2 s brings it to about 0.44 s.
    Seconds(1.05f);
    EXPECT_TRUE(Player(0)->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(Player(0)->activeSelf());
}

// A null impact clip skips the sound and takes no player from the ring.
TEST_F(SoundFixture, ANullClipPlaysNothing) {
    MakePool(2);
    EXPECT_EQ(PlayAudioAtPos::PlayClipAt(nullptr, Vector3::zero, 1.0f, 1.0f), nullptr);
    // The clip is tested before the pool is asked for a player, so the ring has not advanced.
    EXPECT_EQ(pool->objRegistry[0].nextActive, 0);
    EXPECT_FALSE(Player(0)->activeSelf());
}

TEST_F(SoundFixture, WithoutAPoolTheSoundIsSkipped) {
    LogCapture capture;
    // The clip is valid here, so the null result comes from the absent pool.
    EXPECT_EQ(PlayAudioAtPos::PlayClipAt(Clip(0.2f), Vector3::zero, 1.0f, 1.0f), nullptr);
}

// The ring cuts a sound still playing; the new sound then keeps its player for its own full length.
TEST_F(SoundFixture, AReusedPlayerKeepsItsNewSoundForItsWholeLength) {
    // A single player forces the second sound to take over the first one's.
    MakePool(1);
    PlayAudioAtPos::PlayClipAt(Clip(1.0f), Vector3::zero, 1.0f, 1.0f);
    Seconds(0.6f);
    AudioSource* second = PlayAudioAtPos::PlayClipAt(Clip(1.0f), Vector3(1, 0, 0), 1.0f, 1.0f);
    ASSERT_NE(second, nullptr);
    Seconds(0.6f);  // past the first sound's end
    EXPECT_TRUE(Player(0)->activeSelf());
    // The second sound began at 0.6 s and ends at 1.6 s; this wait reaches 1.7 s.
    Seconds(0.5f);
    EXPECT_FALSE(Player(0)->activeSelf());
}

}  // namespace
