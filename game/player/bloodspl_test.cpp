/*
 * Plays a splat by switching its object on and stepping the engine, then checks the shared decal
 * counter, where the decals hang and lie, and how the drop is thrown. The fixture's setup runs
 * through the preparation, so each test begins with a splat that is switched off and ready, and a
 * counter at -1.
 */
#include "game/player/bloodspl.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/FPSPlayer.h"

namespace {

constexpr int kFps = 60;

// A splat with its five decals and a drop, prepared for 2 s, and a player whose counter it uses.
class SplatFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the random pitch, scale and throw strength repeat from run to run.
        Random::InitState(5);
        GameObject* holder = GameObject::Create("FPS Player");
        // The holder is inactive before FPSPlayer is added, so that component does not run, while
        // its counter can still be read and written.
        holder->SetActive(false);
        hub = holder->AddComponent<FPSPlayer>();
        holder->transform()->SetPosition(Vector3(0, 3, 0));
        player = holder;
        splat = GameObject::Create("Blood splat");
        splat->transform()->SetPosition(Vector3(5, 2, 5));
        splat->AddComponent<AudioSource>()->playOnAwake = false;
        // The decals have to be attached before the drops, because the splat tells the two groups
        // apart by child order.
        GameObject* decals = GameObject::Create("Decals");
        decals->transform()->SetParent(splat->transform(), false);
        for (int i = 0; i < 5; ++i) {
            GameObject* d = GameObject::Create("Decal " + std::to_string(i));
            d->transform()->SetParent(decals->transform(), false);
            d->SetActive(false);
            decal.push_back(d);
        }
        GameObject* drops = GameObject::Create("Drops");
        drops->transform()->SetParent(splat->transform(), false);
        for (int i = 0; i < 1; ++i) {
            GameObject* d = GameObject::Create("Drop");
            d->transform()->SetParent(drops->transform(), false);
            d->AddComponent<SphereCollider>()->radius = 0.05f;
            drop.push_back(d->AddComponent<Rigidbody>());
        }
        blood = splat->AddComponent<bloodspl>();
        // Assigned before the first step, so Start has no need to look for a camera, which this
        // scene does not have.
        blood->playerObj = player;
        Seconds(2.1f);
    }
    // Adding a half rounds to the nearest frame, so a product that falls just under a whole number
    // does not lose one: 2.1 s gives 126 frames.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    Transform* decalRoot() const { return splat->transform()->GetChild(0); }

    Engine engine;
    FPSPlayer* hub = nullptr;
    GameObject* player = nullptr;
    GameObject* splat = nullptr;
    bloodspl* blood = nullptr;
    std::vector<GameObject*> decal;
    std::vector<Rigidbody*> drop;
};

TEST_F(SplatFixture, PreparationResetsTheCounterAndSwitchesTheSplatOff) {
    EXPECT_TRUE(blood->startyes);
    EXPECT_EQ(hub->decalblood, -1);
    EXPECT_FALSE(splat->activeSelf());
}

// Six activations use decals 0, 1, 2, 3, 4 and then 0 again; the sixth first gathers all five back.
TEST_F(SplatFixture, TheDecalCounterRunsZeroToFourAndWraps) {
    const int expected[] = {0, 1, 2, 3, 4, 0};
    for (int round = 0; round < 6; ++round) {
        splat->SetActive(true);
        EXPECT_EQ(hub->decalblood, expected[round]) << "activation " << round + 1;
        EXPECT_EQ(blood->decalbloodprivate, expected[round]);
        EXPECT_EQ(decal[expected[round]]->transform()->parent(), nullptr)
            << "the used decal is left in the world";
        EXPECT_TRUE(decal[expected[round]]->activeSelf());
        Seconds(2.1f);
        EXPECT_FALSE(splat->activeSelf()) << "a splat lives 2 s";
    }
    // Decal 0 is left out because the sixth splat has just placed it in the world again.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(decal[i]->transform()->parent(), decalRoot()) << "gathered back: " << i;
}

TEST_F(SplatFixture, DecalsLyingInTheWorldKeepTheirHeightOnLaterSplats) {
    splat->SetActive(true);
    EXPECT_FLOAT_EQ(decal[0]->transform()->position().y, 2.0f) << "one below the player";
    Seconds(2.1f);
    // Raising the player from 3 to 9 moves the floor height from 2 to 8, so a decal that wrongly
    // followed the second splat would show it.
    player->transform()->SetPosition(Vector3(0, 9, 0));
    splat->SetActive(true);
    EXPECT_FLOAT_EQ(decal[1]->transform()->position().y, 8.0f);
    EXPECT_FLOAT_EQ(decal[0]->transform()->position().y, 2.0f) << "the earlier decal does not jump";
}

TEST_F(SplatFixture, DropsAreThrownAwayFromTheScaledPosition) {
    splat->SetActive(true);
    const float s = splat->transform()->localScale().x;
    EXPECT_GE(s, 1.0f);
    EXPECT_LE(s, 1.5f);
    EXPECT_TRUE(drop[0]->isKinematic) << "held still before the throw";
    // 0.12 s rounds to 7 frames, just past the 0.1 s throw delay, so gravity has hardly bent the
    // path yet.
    Seconds(0.12f);
    EXPECT_FALSE(drop[0]->isKinematic);
    const Vector3 v = drop[0]->velocity();
    const Vector3 expected = (Vector3(5, 2, 5) * 11.0f + Vector3::up * 2.5f).normalized();
    // A dot product of 0.9 allows about 25 degrees between the two directions, which leaves room
    // for that slight fall.
    EXPECT_GT(Vector3::Dot(v.normalized(), expected), 0.9f);
}

}  // namespace
