/*
 * Checks how the pool names and shares its objects, how the ring wraps round, and what happens
 * without a clip. Pool creates an owner and fills its ring in one go, so each test starts from a
 * ready pool.
 */
#include "game/framework/combat/SoundPool.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LogCapture.h"

namespace {

constexpr int kRate = 44100;

class SoundPoolRing : public ::testing::Test {
  protected:
    // Ten seconds of mono sound, far longer than the tests run, so no voice ends by itself.
    AudioClip* Clip(const char* name) { return AudioClip::Create(name, kRate * 10, 1, kRate); }
    SoundPool* Pool(const char* owner, AudioClip* clip, int voices) {
        auto* pool = GameObject::Create(owner)->AddComponent<SoundPool>();
        pool->CreatePool(owner, clip, voices);
        return pool;
    }
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

TEST_F(SoundPoolRing, MakesNamedVoicesUnderTheSharedContainer) {
    SoundPool* pool = Pool("Pistol", Clip("shot"), 24);
    ASSERT_EQ(pool->audioSourceList.size(), 24u);
    GameObject* pools = GameObject::Find("_SOUND_POOLS");
    ASSERT_NE(pools, nullptr);
    Transform* container = pools->transform()->Find("shot_Pool");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->childCount(), 24);
    EXPECT_EQ(pool->audioSourceList[0]->gameObject()->name(), "shot_pool_1");
    EXPECT_EQ(pool->audioSourceList[23]->gameObject()->name(), "shot_pool_24");
    EXPECT_FALSE(pool->audioSourceList[0]->isPlaying());
}

TEST_F(SoundPoolRing, TwoWeaponsWithOneClipShareObjectsButNotSources) {
    AudioClip* clip = Clip("shot");
    SoundPool* first = Pool("Pistol", clip, 3);
    SoundPool* second = Pool("OtherPistol", clip, 3);
    // Still three children after two pools of three voices: the second pool found the objects by
    // name.
    EXPECT_EQ(GameObject::Find("_SOUND_POOLS")->transform()->Find("shot_Pool")->childCount(), 3);
    ASSERT_EQ(second->audioSourceList.size(), 3u);
    // Separate sources on the shared objects keep one weapon from cutting off the other's shots.
    EXPECT_NE(first->audioSourceList[0].get(), second->audioSourceList[0].get());
    EXPECT_EQ(first->audioSourceList[0]->gameObject(), second->audioSourceList[0]->gameObject());
}

TEST_F(SoundPoolRing, TheTwentyFifthShotRestartsTheFirstVoice) {
    SoundPool* pool = Pool("Rifle", Clip("shot"), 24);
    for (int shot = 0; shot < 24; ++shot) {
        pool->Play(0.5f);
        // One frame between shots gives each voice a different play time, which the comparisons
        // below rely on. All 24 shots take 0.48 seconds.
        engine.Step(1);
    }
    AudioSource* first = pool->audioSourceList[0].get();
    AudioSource* last = pool->audioSourceList[23].get();
    // After 24 shots the index has gone right round, so the next Play lands on the first voice.
    EXPECT_EQ(pool->actualPoolIndex, 0);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->volume, 0.5f);
    EXPECT_GT(first->time(), last->time());  // every voice still sounds, the oldest furthest in

    pool->Play(1.0f);
    // The first voice was the furthest in; being behind the last one now shows that it was
    // restarted.
    EXPECT_LT(first->time(), last->time());
    EXPECT_FLOAT_EQ(first->volume, 1.0f);
    EXPECT_EQ(pool->actualPoolIndex, 1);
}

TEST_F(SoundPoolRing, WithoutAClipThePoolStaysEmptyAndPlaysNothing) {
    LogCapture log;
    SoundPool* pool = Pool("Knife", nullptr, 24);
    EXPECT_TRUE(log.Contains("WARNING: You need a clip sound for this weapon: Knife"));
    EXPECT_TRUE(pool->audioSourceList.empty());
    pool->Play(1.0f);
    // Play left before advancing the index.
    EXPECT_EQ(pool->actualPoolIndex, 0);
}

}  // namespace
