/*
 * Sets off barrels through ApplyDamage and checks what their blasts do to the player, neighbours,
 * breakables and loose bodies, and what is left of the barrel afterwards. A test builds the rig,
 * places its objects, runs one frame so that they start up, deals the damage and waits longer than
 * the 0.2 s delay. The detonated flag is set with the damage, while audioPlayed marks the blast
 * itself, which lets the tests tell the two moments apart.
 */
#include "game/npc/ExplosiveObject.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/BreakableObject.h"
#include "game/player/PlayerRigTesting.h"

namespace {

constexpr int kEverything = ~0;
// The one layer in the barrels' obstruction mask; objects on other layers do not shield anything
// from them.
constexpr int kWallLayer = 9;

class ExplosiveTest : public PlayerRig {
  protected:
    // A barrel at `at` on the prop layer: 200 damage at the centre, radius 7, shielded by the wall layer.
    ExplosiveObject* Barrel(const Vector3& at, int poolIndex = 0) {
        // The cube primitive brings the box collider and mesh renderer that the reset tests read.
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->SetName("Barrel");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(Vector3(0.6f, 1.0f, 0.6f));
        auto* barrel = go->AddComponent<ExplosiveObject>();
        barrel->initialhitpoints = 10.0f;
        barrel->blastMask = LayerMask(kEverything);
        barrel->obstructionMask = LayerMask(1 << kWallLayer);
        // The default 0 stands for a barrel placed in the scene; another index names the pool that
        // the object goes back to.
        barrel->objectPoolIndex = poolIndex;
        return barrel;
    }
    // The wall is thin along x and 4 wide and high, so it fully crosses a line that runs along x
    // from barrel to player.
    GameObject* Wall(const Vector3& at) {
        GameObject* wall = Box("Wall", at, Vector3(0.3f, 4, 4));
        wall->SetLayer(kWallLayer);
        return wall;
    }
    // The barrel is placed relative to the player, wherever the rig puts it, so distance is the
    // exact gap between the two positions.
    float PlayerLossFromBarrelAt(float distance) {
        Build();
        hub->hitPoints = 100.0f;
        const Vector3 p = player->transform()->position();
        ExplosiveObject* barrel = Barrel(p + Vector3(distance, 0, 0));
        Frames(1);
        barrel->ApplyDamage(100.0f);
        Seconds(0.4f);
        return 100.0f - hub->hitPoints;
    }
};

// The share is 200 * (1 - distance / 7), and the player loses half of it. At 3.5 the share is 100
// and the loss 50; at 6.96 the share is 1.14 and the loss 0.57. At 6.97 the share is 0.86, below
// one, and is dropped.
struct FalloffCase {
    const char* name;
    float distance;
    float playerLoss;  // half of the blast's share on foot
};

void PrintTo(const FalloffCase& c, std::ostream* os) {
    *os << c.name;
}

class BlastFalloff : public ExplosiveTest, public ::testing::WithParamInterface<FalloffCase> {};

TEST_P(BlastFalloff, DamageFallsLinearlyAndScrapsBelowOneAreSpared) {
    EXPECT_NEAR(PlayerLossFromBarrelAt(GetParam().distance), GetParam().playerLoss, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Distances, BlastFalloff,
                         ::testing::Values(FalloffCase{"HalfTheRadius", 3.5f, 50.0f},
                                           FalloffCase{"JustInside", 6.96f, 0.57f},
                                           FalloffCase{"BelowOne", 6.97f, 0.0f},
                                           FalloffCase{"OutOfReach", 9.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall stands halfway between the two. Without it the player would lose about 71 points at
// this distance, so an unchanged 100 is due to the wall.
TEST_F(ExplosiveTest, AWallShieldsThePlayer) {
    Build();
    hub->hitPoints = 100.0f;
    const Vector3 p = player->transform()->position();
    ExplosiveObject* barrel = Barrel(p + Vector3(2.0f, 0, 0));
    Wall(p + Vector3(1.0f, 0, 0));
    Frames(1);
    barrel->ApplyDamage(100.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
}

TEST_F(ExplosiveTest, ANeighbourGoesOffOneDelayLater) {
    Build();
    ExplosiveObject* first = Barrel(Vector3(20, 0.5f, 0));
    ExplosiveObject* second = Barrel(Vector3(23, 0.5f, 0));
    Frames(1);
    first->ApplyDamage(100.0f);
    // The first blast comes at 0.2 s and reaches the neighbour 3 away, which is now detonated but
    // waits out its own delay until about 0.4 s.
    Seconds(0.25f);
    EXPECT_TRUE(second->detonated);
    EXPECT_FALSE(second->audioPlayed);
    Seconds(0.25f);
    EXPECT_TRUE(second->audioPlayed);
}

TEST_F(ExplosiveTest, ItGoesOffOnceAtZeroHitPoints) {
    Build();
    ExplosiveObject* barrel = Barrel(Vector3(20, 0.5f, 0));
    Frames(1);
    // Nine of the 10 points leave 1, which keeps the barrel whole; the next point brings it to
    // exactly zero, and that is enough.
    barrel->ApplyDamage(9.0f);
    EXPECT_FALSE(barrel->detonated);
    barrel->ApplyDamage(1.0f);
    EXPECT_TRUE(barrel->detonated);
}

// The crate stands 2 away, well inside the radius of 7, and has no other source of damage.
TEST_F(ExplosiveTest, BreakablesInReachBreakAtOnce) {
    Build();
    GameObject* crate = GameObject::CreatePrimitive(PrimitiveType::Cube);
    crate->transform()->SetPosition(Vector3(22, 0.5f, 0));
    BreakableObject* prop = crate->AddComponent<BreakableObject>();
    ExplosiveObject* barrel = Barrel(Vector3(20, 0.5f, 0));
    Frames(1);
    barrel->ApplyDamage(100.0f);
    Seconds(0.4f);
    EXPECT_TRUE(prop->broken);
}

TEST_F(ExplosiveTest, LoosePropsOnTheStreetArePushed) {
    Build();
    GameObject* can = Box("Can", Vector3(22, 0.3f, 0), Vector3(0.3f, 0.3f, 0.3f));
    // The can lies on the street layer, which the blast mask also covers.
    can->SetLayer(10);
    Rigidbody* body = can->AddComponent<Rigidbody>();
    ExplosiveObject* barrel = Barrel(Vector3(20, 0.3f, 0));
    Frames(1);
    barrel->ApplyDamage(100.0f);
    Seconds(0.3f);
    // The can lies on the +x side of the barrel, so a positive speed means it was pushed away from
    // the blast.
    EXPECT_GT(body->velocity().x, 1.0f);
}

// A barrel placed in the scene has no colliders after its blast: shown again it would be a barrel that no
// shot can reach.
TEST_F(ExplosiveTest, APlacedBarrelStaysGoneAfterItsReset) {
    Build();
    ExplosiveObject* barrel = Barrel(Vector3(20, 0.5f, 0));
    Frames(1);
    barrel->ApplyDamage(100.0f);
    // This is long enough for the blast and the reset after it. The state is restored then, but
    // collider and renderer stay off.
    Seconds(3.5f);
    EXPECT_FALSE(barrel->detonated);
    EXPECT_FLOAT_EQ(barrel->hitPoints, barrel->initialhitpoints);
    EXPECT_FALSE(barrel->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(barrel->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(ExplosiveTest, APooledGrenadeGoesBackWholeToItsPool) {
    Build();
    ExplosiveObject* grenade = Barrel(Vector3(20, 0.5f, 0), 16);
    KelObjectPool& pool = *KelObjectPool::instance;
    // The registry must reach index 16, and the grenade must be listed there, because the pool
    // refuses to take back an object that it does not hold.
    pool.objRegistry.resize(17);
    pool.objRegistry[16].pooledObjs.emplace_back(grenade->gameObject());
    Frames(1);
    grenade->ApplyDamage(100.0f);
    Seconds(1.0f);
    // After the blast the grenade is invisible but not yet back in the pool.
    EXPECT_FALSE(grenade->GetComponent<MeshRenderer>()->enabled());
    Seconds(2.5f);
    EXPECT_FALSE(grenade->gameObject()->activeSelf());
    EXPECT_EQ(grenade->transform()->parent(), pool.transform());
    // Renderer and collider are on again while the grenade is inactive, so the next fetch hands
    // out one that can be seen and hit.
    EXPECT_TRUE(grenade->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(grenade->GetComponent<BoxCollider>()->enabled());
}

}  // namespace
