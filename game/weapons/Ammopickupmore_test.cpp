/*
 * Plays whole crate openings in a stepped engine: a player body is moved into the trigger, time
 * runs on, and the prize is recognised as the active object left without a parent. The random seed
 * is set before each crate, so every round can be repeated. The two statistical tests open many
 * crates in one engine and clear the scene between rounds.
 */
#include "game/weapons/Ammopickupmore.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"

namespace {

class PrizeCrateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // Clears stored flags, so the granny prize stays locked unless a test unlocks it.
        KeyValueStore::DeleteAll();
    }
    void TearDown() override { KeyValueStore::Close(); }

    GameObject* Child(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(crateObj->transform(), false);
        go->SetActive(false);
        return go;
    }
    // The prizes start as inactive children, as Released tells a prize by its being active and
    // detached. The player waits 10 units away, without gravity, so that nothing enters the
    // trigger before Touch.
    void BuildCrate() {
        crateObj = GameObject::Create("Prize crate");
        auto* box = crateObj->AddComponent<BoxCollider>();
        box->isTrigger = true;
        crate = crateObj->AddComponent<Ammopickupmore>();
        crate->minigun = Child("minigun");
        crate->rpg = Child("rpg");
        crate->grannyicon = Child("grannyicon");
        crate->zombieicon = Child("zombieicon");
        crate->granny = Child("granny");
        crate->zombie = Child("zombie");
        player = GameObject::Create("FPS Player");
        player->SetTag("Player");
        player->transform()->SetPosition(Vector3(0, 0, 10));
        player->AddComponent<BoxCollider>();
        player->AddComponent<Rigidbody>()->useGravity = false;
        engine.Step(1);
    }
    void Touch() {
        player->GetComponent<Rigidbody>()->SetPosition(Vector3::zero);
        engine.Step(2);
    }
    // Destroying the roots takes their children along. The step lets the destruction finish, so
    // that Find in the next round cannot meet an old prize.
    void ClearScene() {
        for (Transform* t : Object::FindObjectsOfType<Transform>(true))
            if (!t->parent()) Object::Destroy(t->gameObject());
        engine.Step(1);
    }
    // The prize left in the world once the crate is gone.
    std::string Released() const {
        for (const char* name : {"minigun", "rpg", "granny", "zombie"}) {
            GameObject* go = GameObject::Find(name);
            if (go && !go->transform()->parent() && go->activeSelf()) return name;
        }
        return "";
    }
    Engine engine;
    GameObject* crateObj = nullptr;
    Ammopickupmore* crate = nullptr;
    GameObject* player = nullptr;
};

TEST_F(PrizeCrateTest, ShowsFiveToNineCyclesThenReleasesOnePrize) {
    Random::InitState(3);
    BuildCrate();
    Touch();
    ASSERT_TRUE(crate->enter);
    // Read while the crate exists; the pointer is no longer valid once the draw has destroyed it.
    const int cycles = crate->i;
    EXPECT_GE(cycles, 5);
    EXPECT_LE(cycles, 9);
    // Without the granny prize a cycle is three icons of 0.2 s each.
    engine.Step(static_cast<int>(cycles * 0.6f * 60) - 6);
    EXPECT_NE(GameObject::Find("Prize crate"), nullptr);
    engine.Step(12);
    EXPECT_EQ(GameObject::Find("Prize crate"), nullptr);
    EXPECT_NE(Released(), "");
}

TEST_F(PrizeCrateTest, ASecondTouchDoesNotRestartTheDisplay) {
    Random::InitState(3);
    BuildCrate();
    Touch();
    const int cycles = crate->i;
    player->GetComponent<Rigidbody>()->SetPosition(Vector3(0, 0, 10));
    // The whole detour takes less than one 0.6 s cycle, so the count has not yet gone down by
    // itself.
    engine.Step(20);
    Touch();
    EXPECT_LE(crate->i, cycles);
}

// With the granny prize locked a draw of 3 gives the minigun: the minigun comes out half the time.
TEST_F(PrizeCrateTest, WithoutTheGrannyPrizeTheMinigunComesOutHalfTheTime) {
    std::map<std::string, int> seen;
    constexpr int kCrates = 80;
    for (int seed = 0; seed < kCrates; ++seed) {
        Random::InitState(seed);
        BuildCrate();
        Touch();
        // Eight seconds cover the longest display, 9 cycles of 0.6 s or 5.4 s.
        engine.Step(60 * 8);
        ++seen[Released()];
        ClearScene();
    }
    EXPECT_EQ(seen["granny"], 0);
    EXPECT_EQ(seen[""], 0);
    // With 80 crates this accepts 40 plus or minus 13 miniguns.
    EXPECT_NEAR(seen["minigun"], kCrates / 2, kCrates / 6);
    EXPECT_GT(seen["rpg"], 0);
    EXPECT_GT(seen["zombie"], 0);
}

TEST_F(PrizeCrateTest, WithTheGrannyPrizeAllowedAGrannyCanComeOut) {
    KeyValueStore::SetInt("Granny", 1);
    int grannies = 0;
    for (int seed = 0; seed < 40; ++seed) {
        Random::InitState(seed);
        BuildCrate();
        Touch();
        // A cycle with the granny icon takes 0.8 s, so the longest display is 7.2 s.
        engine.Step(60 * 10);
        grannies += Released() == "granny" ? 1 : 0;
        ClearScene();
    }
    EXPECT_GT(grannies, 0);
}

}  // namespace
