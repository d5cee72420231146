/*
 * Tests the door with each combination of its two locks, then a full swing open and shut. The
 * fixture puts Animation, collider and component on one object, because opendoor looks for all of
 * them on its own object. Sounds come back as clip names from the pool's slots.
 */
#include "game/player/opendoor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/TempAudioTimer.h"

namespace {

constexpr int kFps = 60;
constexpr int kRate = 22050;

// One lock combination with its expected result: whether the door opens and how many rattles are
// heard.
struct LockCase {
    const char* name;
    bool key;
    bool code;
    bool opens;
    int rattles;
};

class DoorLocks : public ::testing::TestWithParam<LockCase> {
  protected:
    // Sets up the pool of sound players before the door, then gives the door both clips and three
    // sounds with different names. The locks keep their default of false, so a test sets only
    // those it needs.
    void SetUp() override {
        GameObject* player = GameObject::Create("Sound player");
        auto* timer = player->AddComponent<TempAudioTimer>();
        timer->aSource = player->AddComponent<AudioSource>();
        player->SetActive(false);
        pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(1);
        pool->objRegistry[0].template_ = player;
        pool->objRegistry[0].poolSize = 16;
        GameObject* go = GameObject::Create("Door");
        go->SetTag("Usable");
        collider = go->AddComponent<BoxCollider>();
        anim = go->AddComponent<Animation>();
        // Keeps the door still until a use, so that IsPlaying proves the use started the clip.
        anim->playAutomatically = false;
        for (const char* c : {"FPH_Door_Open", "FPH_Door_Close"}) {
            auto* clip = World::current().CreateAsset<AnimationClip>();
            clip->SetName(c);
            clip->SetLength(0.5f);
            anim->AddClip(clip, c);
        }
        door = go->AddComponent<opendoor>();
        door->openSound = AudioClip::Create("open", kRate / 10, 1, kRate);
        door->closeSound = AudioClip::Create("close", kRate / 10, 1, kRate);
        door->closedSound = AudioClip::Create("rattle", kRate / 10, 1, kRate);
        engine.Step(1);
    }
    // Reads the slots in the order they were handed out. Each one read must hold a clip, since its
    // name is taken unchecked.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (int i = 0; i < pool->objRegistry[0].nextActive; ++i)
            names.push_back(pool->objRegistry[0].pooledObjs[i]->GetComponent<AudioSource>()->clip->name());
        return names;
    }

    Engine engine;
    KelObjectPool* pool = nullptr;
    BoxCollider* collider = nullptr;
    Animation* anim = nullptr;
    opendoor* door = nullptr;
};

// One body covers all four cases, with c.opens as the expected value for the flag, the clip and,
// inverted, the collider.
TEST_P(DoorLocks, ALockedDoorRattlesOncePerLockAndNeverMoves) {
    const LockCase c = GetParam();
    door->key = c.key;
    door->code = c.code;
    door->PickUpItem(nullptr);
    EXPECT_EQ(door->open, c.opens);
    EXPECT_EQ(anim->IsPlaying("FPH_Door_Open"), c.opens);
    EXPECT_EQ(collider->enabled(), !c.opens) << "only a swing locks the collider";
    // Builds the word repeated c.rattles times: two entries for the door with both locks, none for
    // the unlocked one.
    std::vector<std::string> expected(c.rattles, "rattle");
    if (c.opens) expected = {"open"};
    EXPECT_EQ(Sounds(), expected);
}

// Covers all four combinations of two flags. The first field also names the test, so it must be
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Doors, DoorLocks,
                         ::testing::Values(LockCase{"Unlocked", false, false, true, 0},
                                           LockCase{"Key", true, false, false, 1},
                                           LockCase{"Code", false, true, false, 1},
                                           LockCase{"KeyAndCode", true, true, false, 2}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return info.param.name; });

// A plain TEST_F can share this fixture because SetUp never calls GetParam, which is available
// only in parameterized tests.
TEST_F(DoorLocks, AnUnlockedDoorSwingsShutOnTheNextUse) {
    door->PickUpItem(nullptr);
    // 90 frames are 1.5 s at 60 frames per second, past the one-second lock and the 0.5 s clip.
    engine.Step(90);
    EXPECT_TRUE(collider->enabled());
    door->PickUpItem(nullptr);
    EXPECT_FALSE(door->open);
    EXPECT_TRUE(anim->IsPlaying("FPH_Door_Close"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"open", "close"}));
}

}  // namespace
