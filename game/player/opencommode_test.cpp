/*
 * Runs each kind of furniture through PickUpItem and checks its animation, sounds, flag and
 * collider. The fixture builds a pool of sound players, and Piece then builds a parent with the
 * clips and a child with the component. Sounds are read back from the pool's slots, so the tests
 * compare whole sequences of clip names. PickUpItem is called directly, so the collider lock never
 * blocks a use here.
 */
#include "game/player/opencommode.h"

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
// Sounds are made with kRate / 10 = 2205 samples, a tenth of a second at this rate.
constexpr int kRate = 22050;

// A piece of furniture under a parent that carries every clip of the table, and the sound players that
// positional one-shots use; the test reads back which clips were played, in order.
class FurnitureFixture : public ::testing::Test {
  protected:
    // Builds the sound side first: a player object that serves as the pool's template, then the
    // pool, then three named clips that can be told apart in Sounds().
    void SetUp() override {
        GameObject* player = GameObject::Create("Sound player");
        auto* timer = player->AddComponent<TempAudioTimer>();
        timer->aSource = player->AddComponent<AudioSource>();
        // Switched off once its components are wired, so the template itself stays out of play.
        player->SetActive(false);
        pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(1);
        pool->objRegistry[0].template_ = player;
        // Well above the six sounds of the longest test, so every sound gets a slot of its own.
        pool->objRegistry[0].poolSize = 32;
        pickup = Clip("pickup");
        full = Clip("full");
        close = Clip("close");
    }

    // Builds the hierarchy the component expects, with the Animation on the parent and the
    // collider on the part itself. The parent, anim and collider members then point at the newest
    // piece, so a test should build only one.
    opencommode* Piece(const std::string& name, const std::vector<std::string>& clips) {
        parent = GameObject::Create("Furniture");
        anim = parent->AddComponent<Animation>();
        // With automatic playing off, IsPlaying can be true only for a clip that a use has
        // started.
        anim->playAutomatically = false;
        for (const std::string& c : clips) {
            auto* clip = World::current().CreateAsset<AnimationClip>();
            clip->SetName(c);
            clip->SetLength(0.5f);
            anim->AddClip(clip, c);
        }
        GameObject* part = GameObject::Create(name);
        part->SetTag("Usable");
        part->transform()->SetParent(parent->transform(), false);
        collider = part->AddComponent<BoxCollider>();
        auto* piece = part->AddComponent<opencommode>();
        piece->pickupSound = pickup;
        piece->fullSound = full;
        piece->closeSound = close;
        // One frame passes before the piece is handed over, so the test begins with a scene that
        // is already running.
        engine.Step(1);
        return piece;
    }
    AudioClip* Clip(const char* name) { return AudioClip::Create(name, kRate / 10, 1, kRate); }
    // Names of the clips played so far through the sound players, oldest first.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        // Slots are handed out in index order, so reading up to nextActive gives the order of
        // playing.
        for (int i = 0; i < pool->objRegistry[0].nextActive; ++i) {
            auto* src = pool->objRegistry[0].pooledObjs[i]->GetComponent<AudioSource>();
            names.push_back(src->clip ? src->clip->name() : "?");
        }
        return names;
    }
    // Needs at least one sound played before, since with nextActive at 0 the index would be -1.
    float LastVolume() const {
        const int i = pool->objRegistry[0].nextActive - 1;
        return pool->objRegistry[0].pooledObjs[i]->GetComponent<AudioSource>()->volume;
    }
    // Adding 0.5 rounds to the nearest frame, so 1.5 s is 90 steps and 0.9 s is 54.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine;
    KelObjectPool* pool = nullptr;
    GameObject* parent = nullptr;
    Animation* anim = nullptr;
    BoxCollider* collider = nullptr;
    AudioClip* pickup = nullptr;
    AudioClip* full = nullptr;
    AudioClip* close = nullptr;
};

// Repeats the expected clip names, because the component's own table is private to its source
// file.
struct ToggleRow {
    const char* name;
    const char* openClip;
    const char* closeClip;
};

// Joins the furniture scene with gtest's parameter support, so the test below runs once per row.
class ToggleTable : public FurnitureFixture, public ::testing::WithParamInterface<ToggleRow> {};

// Three uses 1.5 s apart: open, close, open, each sound followed by the contents rattling.
TEST_P(ToggleTable, OpensClosesAndOpensAgainWithItsClips) {
    const ToggleRow row = GetParam();
    // The parent gets just this row's two clips. A wrong name in the component's table would be
    // skipped by PlayOnParent and fail the IsPlaying checks.
    opencommode* piece = Piece(row.name, {row.openClip, row.closeClip});
    piece->PickUpItem(nullptr);
    EXPECT_TRUE(piece->open);
    EXPECT_TRUE(anim->IsPlaying(row.openClip));
    // Long enough for the 0.5 s clip to end and the one-second lock to run out.
    Seconds(1.5f);
    piece->PickUpItem(nullptr);
    EXPECT_FALSE(piece->open);
    EXPECT_TRUE(anim->IsPlaying(row.closeClip));
    Seconds(1.5f);
    piece->PickUpItem(nullptr);
    EXPECT_TRUE(piece->open);
    EXPECT_TRUE(anim->IsPlaying(row.openClip));
    // Two sounds per use: the one for the direction first, then the full sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"pickup", "full", "close", "full", "pickup", "full"}));
}

// Object names become test names, which works because they hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Furniture, ToggleTable,
    ::testing::Values(
        ToggleRow{"FPH_Commode_001", "FPH_Commode_Open01", "FPH_Commode_Close01"},
        ToggleRow{"FPH_Commode_002", "FPH_Commode_Open02", "FPH_Commode_Close02"},
        ToggleRow{"FPH_Commode_003", "FPH_Commode_Open03", "FPH_Commode_Close03"},
        ToggleRow{"FPH_BedSideTable_001", "FPH_BedsideTable_Open", "FPH_BedsideTable_Close"},
        ToggleRow{"FPH_BedSideTableTwo_001", "FPH_BedsideTable2up_Open", "FPH_BedsideTable2up_Close"},
        ToggleRow{"FPH_BedSideTableTwo_002", "FPH_BedsideTable2down_Open", "FPH_BedsideTable2down_Close"},
        ToggleRow{"DoorCabinet01", "Cabinetrightopen", "Cabinetrightclose"},
        ToggleRow{"DoorCabinet02", "Cabinetleftopen", "Cabinetleftclose"},
        ToggleRow{"FPH_Closet_002", "closet2open", "closet2close"}),
    [](const ::testing::TestParamInfo<ToggleRow>& info) { return std::string(info.param.name); });

// Reads the collider on both sides of the one-second mark instead of exactly on it, where frame
// rounding could decide the result.
TEST_F(FurnitureFixture, EachAcceptedUseLocksTheColliderForOneSecond) {
    opencommode* piece = Piece("FPH_Commode_002", {"FPH_Commode_Open02", "FPH_Commode_Close02"});
    piece->PickUpItem(nullptr);
    EXPECT_FALSE(collider->enabled());
    Seconds(0.9f);
    EXPECT_FALSE(collider->enabled()) << "still locked just before the second";
    // 54 + 12 = 66 frames, or 1.1 s after the use.
    Seconds(0.2f);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(FurnitureFixture, TheBookcaseOpensOnceAndThenIgnoresUses) {
    opencommode* piece = Piece("book_open", {"Library"});
    piece->PickUpItem(nullptr);
    EXPECT_TRUE(anim->IsPlaying("Library"));
    // Waits out clip and lock, so the second use is ignored because of the open flag alone.
    Seconds(1.5f);
    piece->PickUpItem(nullptr);
    EXPECT_TRUE(piece->open);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"pickup"})) << "no rattle, and nothing on the second use";
}

TEST_F(FurnitureFixture, TheFirstClosetOpensLouderOnceThenIsNoLongerUsable) {
    opencommode* piece = Piece("FPH_Closet_001", {"closet"});
    piece->PickUpItem(nullptr);
    EXPECT_TRUE(anim->IsPlaying("closet"));
    EXPECT_EQ(piece->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"pickup", "full"}));
    EXPECT_FLOAT_EQ(LastVolume(), 0.75f);
    // Slot 0 holds the pickup sound at the closet's volume of 1.0, while the last slot holds the
    // full sound at the usual 0.75.
    EXPECT_FLOAT_EQ(pool->objRegistry[0].pooledObjs[0]->GetComponent<AudioSource>()->volume, 1.0f);
    Seconds(1.5f);
    // Calling the method directly gets past the changed tag and shows what the component itself
    // still does.
    piece->PickUpItem(nullptr);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"pickup", "full", "full"})) << "only the rattle later";
}

TEST_F(FurnitureFixture, TheRemoteControlSwapsItsTwoChildren) {
    opencommode* piece = Piece("LogHouse_RemoteControl", {});
    GameObject* off = GameObject::Create("Screen off");
    GameObject* on = GameObject::Create("Screen on");
    // The order of attaching matters: the first object becomes child 0 and the second child 1, and
    // SwitchRemote goes by index.
    off->transform()->SetParent(piece->transform(), false);
    on->transform()->SetParent(piece->transform(), false);
    on->SetActive(false);
    piece->PickUpItem(nullptr);
    // Child 0 was already on and child 1 already off, so the first use changes only the flag and
    // plays the sound.
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(piece->open);
    Seconds(1.5f);
    piece->PickUpItem(nullptr);
    // The second use starts with open true, so the two children trade places.
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(piece->open);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"pickup"})) << "switching back is silent";
}

TEST_F(FurnitureFixture, AnUnknownNameIgnoresTheMessage) {
    // The name is in no row of the table, so the flag, the collider and the sounds must all stay
    // untouched.
    opencommode* piece = Piece("Kitchen Chair", {});
    piece->PickUpItem(nullptr);
    EXPECT_FALSE(piece->open);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
