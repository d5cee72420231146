/*
 * Places death volumes around the player, loose crates, fixed boxes and a car, and checks who
 * dies, who vanishes and who stays. The fixture builds on PlayerRig, whose Build must run before a
 * test touches hub or player. After a volume is placed, the tests step the engine for some frames
 * or seconds so that the trigger events can arrive. The first two tests need no player, as they
 * look at the collider that the component sets up when it is added.
 */
#include "game/player/InstantDeathCollider.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/player/PlayerRigTesting.h"

namespace {

class DeathVolumeTest : public PlayerRig {
  protected:
    // A trigger box around `centre`, 4 m across.
    GameObject* Volume(const Vector3& centre) {
        GameObject* go = GameObject::Create("Death volume");
        go->transform()->SetPosition(centre);
        go->AddComponent<InstantDeathCollider>();
        // The box exists by now because adding the component made one on a bare object; here it is
        // just resized.
        go->GetComponent<BoxCollider>()->size = Vector3(4, 4, 4);
        return go;
    }
    GameObject* LooseCrate(const Vector3& at) {
        GameObject* crate = Box("Crate", at, Vector3(0.5f, 0.5f, 0.5f));
        // The Rigidbody is what makes the crate loose: the volume ignores untagged objects without
        // one.
        crate->AddComponent<Rigidbody>();
        return crate;
    }
};

TEST_F(DeathVolumeTest, MakesItsOwnTriggerBox) {
    GameObject* go = GameObject::Create("Bare");
    go->AddComponent<InstantDeathCollider>();
    BoxCollider* box = go->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
}

TEST_F(DeathVolumeTest, AnExistingColliderBecomesTheTrigger) {
    GameObject* go = GameObject::Create("Sphere volume");
    // The sphere has to be there before InstantDeathCollider is added, since that is when the
    // component looks for a collider.
    auto* sphere = go->AddComponent<SphereCollider>();
    go->AddComponent<InstantDeathCollider>();
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), nullptr);
}

struct HealthCase {
    const char* name;
    float health;
};

// Lets GoogleTest print the case's name in its messages.
void PrintTo(const HealthCase& c, std::ostream* os) {
    *os << c.name;
}

class DeathAtAnyHealth : public DeathVolumeTest, public ::testing::WithParamInterface<HealthCase> {};

// Damage on foot is halved and health heals up to the maximum, so a volume that dealt the maximum + 1
// would leave a healthy player standing in it.
TEST_P(DeathAtAnyHealth, ThePlayerDies) {
    Build();
    // For a maximum of 200, Kill deals (200 + 1) / 0.5 = 402, which is 201 after halving and ends
    // even full health. A plain 201 would be halved to 100.5 and leave 150 standing.
    hub->hitPoints = GetParam().health;
    Volume(player->transform()->position());
    Frames(3);
    EXPECT_LE(hub->hitPoints, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Health, DeathAtAnyHealth,
                         ::testing::Values(HealthCase{"Low", 10.0f}, HealthCase{"Default", 100.0f},
                                           HealthCase{"AboveHalfTheMaximum", 150.0f},
                                           HealthCase{"Full", 200.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathVolumeTest, AnInvulnerablePlayerIsUntouched) {
    Build();
    hub->invulnerable = true;
    Volume(player->transform()->position());
    Frames(3);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
}

TEST_F(DeathVolumeTest, LooseObjectsVanishStaticOnesStay) {
    Build();
    GameObject* loose = LooseCrate(Vector3(20, 3, 0));
    GameObject* fixed = Box("Kerb", Vector3(21.5f, 1.0f, 0), Vector3(0.5f, 0.5f, 0.5f));
    // The volume spans x from 18.5 to 22.5 and y from -1 to 3, so both boxes reach into it and the
    // Rigidbody alone makes the difference.
    Volume(Vector3(20.5f, 1.0f, 0));
    Seconds(1.0f);
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_TRUE(fixed->activeSelf());
    EXPECT_GT(hub->hitPoints, 0.0f);
}

TEST_F(DeathVolumeTest, APlayerTaggedObjectWithoutTheHubIsIgnored) {
    Build();
    GameObject* decoy = LooseCrate(Vector3(20, 1, 0));
    // The tag is checked before the Rigidbody, so this crate takes the player branch, finds no
    // FPSPlayer and is left on.
    decoy->SetTag("Player");
    Volume(Vector3(20, 1, 0));
    Frames(3);
    EXPECT_TRUE(decoy->activeSelf());
}

// Switching off a car the player sits in would take the player and the camera's target with it.
TEST_F(DeathVolumeTest, ACarCarryingThePlayerStaysOn) {
    Build();
    GameObject* car = LooseCrate(Vector3(20, 3, 0));
    // The volume recognises a carrier by finding a tagged player among its children, so the parent
    // link is what protects the car.
    player->transform()->SetParent(car->transform(), true);
    Volume(Vector3(20, 1.0f, 0));
    Seconds(1.0f);
    EXPECT_TRUE(car->activeSelf());
    EXPECT_TRUE(player->activeInHierarchy());
}

}  // namespace
