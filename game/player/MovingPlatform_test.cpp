/*
 * Checks the platform's course and what it does with shells. The first test follows the position
 * over several crossings between two markers; the second lets a pooled shell fall on a resting
 * deck, so that the collision callback, the shell's pool index and the pool are exercised
 * together.
 */
#include "game/player/MovingPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/KelObjectPool.h"
#include "game/weapons/ShellEjection.h"

namespace {

class PlatformTest : public ::testing::Test {
  protected:
    MovingPlatform* Platform() {
        GameObject* a = GameObject::Create("A");
        a->transform()->SetPosition(Vector3(0, 0, -2));
        GameObject* b = GameObject::Create("B");
        b->transform()->SetPosition(Vector3(0, 0, 2));
        GameObject* go = GameObject::Create("Platform");
        MovingPlatform* platform = go->AddComponent<MovingPlatform>();
        platform->pointA = a->transform();
        platform->pointB = b->transform();
        platform->speed = 0.05f;
        return platform;
    }
    Engine engine;
};

TEST_F(PlatformTest, RunsADiagonalBoundedInZ) {
    MovingPlatform* platform = Platform();
    float minZ = 0.0f, maxZ = 0.0f;
    // From z = 0 the first end is about 40 steps of 0.05 m away and a full crossing about 80, so
    // 480 frames reach both ends repeatedly.
    for (int i = 0; i < 60 * 8; ++i) {
        engine.Step(1);
        const Vector3 p = platform->transform()->position();
        // Both coordinates start at 0 and change by opposite amounts, so x must stay equal to -z.
        EXPECT_NEAR(p.x, -p.z, 1e-3f);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    EXPECT_NEAR(maxZ, 2.0f, 0.06f);
    EXPECT_NEAR(minZ, -2.0f, 0.06f);
}

// Shells landing on a moving surface would ride it for ever; they go back to their pool.
TEST_F(PlatformTest, ALandingShellReturnsToItsPool) {
    GameObject* shellTemplate = GameObject::Create("Shell");
    // ReturnShellToPool ignores objects on layers other than 12.
    shellTemplate->SetLayer(12);
    shellTemplate->AddComponent<BoxCollider>()->size = Vector3(0.1f, 0.1f, 0.1f);
    shellTemplate->AddComponent<Rigidbody>();
    // This index is what the collision handler hands to the pool, so it must match the registry
    // slot filled below.
    shellTemplate->AddComponent<ShellEjection>()->RBPoolIndex = 1;
    shellTemplate->SetActive(false);
    GameObject* poolObj = GameObject::Create("Object pool");
    auto* pool = poolObj->AddComponent<KelObjectPool>();
    pool->objRegistry.resize(2);
    pool->objRegistry[1].template_ = shellTemplate;
    pool->objRegistry[1].poolSize = 2;

    GameObject* deck = GameObject::Create("Deck");
    deck->AddComponent<BoxCollider>()->size = Vector3(4, 0.2f, 4);
    Rigidbody* deckBody = deck->AddComponent<Rigidbody>();
    // A kinematic body is not pulled down by gravity, so the deck stays under the shell.
    deckBody->isKinematic = true;
    MovingPlatform* platform = deck->AddComponent<MovingPlatform>();
    platform->speed = 0.0f;
    engine.Step(1);
    // The deck's top is at 0.1 m and the shell's underside at 0.95 m, a drop of 0.85 m that a
    // second of ordinary gravity covers easily.
    GameObject* shell = pool->SpawnPooledObj(1, Vector3(0, 1, 0), Quaternion::identity);
    ASSERT_NE(shell, nullptr);
    engine.Step(60);
    EXPECT_FALSE(shell->activeSelf());
    // The parent shows that the shell was handed back to the pool, not merely switched off.
    EXPECT_EQ(shell->transform()->parent(), poolObj->transform());
}

}  // namespace
