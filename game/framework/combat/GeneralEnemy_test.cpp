// General enemies: whole hit points, death, restoration where they started, and missing parts.
#include "game/framework/combat/GeneralEnemy.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/GeneralEnemiesHealth.h"
#include "game/framework/combat/GeneralEnemiesMovement.h"
#include "game/framework/foundation/BasicDefines.h"

namespace {

// Each test runs in a fresh Engine, so enemies and their state do not carry over.
class GeneralEnemies : public ::testing::Test {
  protected:
    // Builds a complete enemy while its object is inactive. Awake runs on activation and copies
    // startingHealth and the position, so both must be set and the required components added
    // before SetActive(true).
    GeneralEnemy* Enemy(const Vector3& at, int health = 100) {
        GameObject* go = GameObject::Create("General");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<CapsuleCollider>();
        go->AddComponent<Rigidbody>();
        go->AddComponent<NavMeshAgent>();
        go->AddComponent<GeneralEnemiesHealth>()->startingHealth = health;
        go->AddComponent<GeneralEnemiesMovement>();
        auto* enemy = go->AddComponent<GeneralEnemy>();
        go->SetActive(true);
        return enemy;
    }
    Engine engine;
};

// 99.9 is cut to 99, which leaves 1 of 100 points; rounding to 100 would have killed the enemy.
TEST_F(GeneralEnemies, HitsAreTruncatedToWholePoints) {
    GeneralEnemy* enemy = Enemy(Vector3::zero);
    enemy->GetShooted(nullptr, Vector3::zero, Vector3::zero, 0.0f, 99.9f, "test");
    EXPECT_EQ(enemy->enemyHealth->currentHealth, 1);
    EXPECT_FALSE(enemy->GetDead());
}

// Both sides of the limit are checked: 150 points drop to 50 and the enemy lives, while the
// default 100 drop to 0 and it dies.
TEST_F(GeneralEnemies, AKillRemovesAHundredSoAStrongEnemySurvivesIt) {
    GeneralEnemy* strong = Enemy(Vector3::zero, 150);
    strong->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    EXPECT_EQ(strong->enemyHealth->currentHealth, 50);
    EXPECT_FALSE(strong->GetDead());
    GeneralEnemy* ordinary = Enemy(Vector3(3, 0, 0));
    ordinary->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    EXPECT_TRUE(ordinary->GetDead());
}

// The state before the kill is checked too, which shows that Awake made the body a kinematic
// trigger and that death reversed both.
TEST_F(GeneralEnemies, DeathMakesTheBodySolidAndFallingFarAway) {
    GeneralEnemy* enemy = Enemy(Vector3(1, 0, 2));
    auto* capsule = enemy->GetComponent<CapsuleCollider>();
    auto* body = enemy->GetComponent<Rigidbody>();
    EXPECT_TRUE(capsule->isTrigger);
    EXPECT_TRUE(body->isKinematic);
    enemy->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    EXPECT_FALSE(capsule->isTrigger);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(enemy->transform()->position(), foundation::BasicDefines::TOO_FAR_POSITION);
    // Without the isDead check this shot would take health from 0 to -50.
    enemy->GetShooted(nullptr, Vector3::zero, Vector3::zero, 0.0f, 50.0f, "again");
    EXPECT_EQ(enemy->enemyHealth->currentHealth, 0) << "a dead enemy takes no more damage";
}

// The respawn position asked for is far from the start, so the two cannot be confused.
TEST_F(GeneralEnemies, RestorationIsWhereItStartedNotWhereTheCallerAsks) {
    GeneralEnemy* enemy = Enemy(Vector3(1, 0, 2));
    enemy->respawnTime = 1.0f;
    enemy->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    // Death has just set the timer to 0, which is below the respawn time of 1 second.
    EXPECT_FALSE(enemy->GetCanBeRespawned());
    // These steps must add up to at least the respawn time. They also let the movement component
    // switch the agent off, since health is 0.
    engine.Step(70);
    EXPECT_TRUE(enemy->GetCanBeRespawned());
    enemy->Resurrect(Vector3(50, 0, 50));
    EXPECT_EQ(enemy->transform()->position(), Vector3(1, 0, 2));
    EXPECT_EQ(enemy->enemyHealth->currentHealth, 100);
    EXPECT_TRUE(enemy->GetComponent<CapsuleCollider>()->isTrigger);
    // Checked before any further step, because with no character in the scene the next movement
    // update would switch the agent off again.
    EXPECT_TRUE(enemy->GetComponent<NavMeshAgent>()->enabled());
}

// The capsule is present and two other parts are not, so both warnings appear only if the search
// goes on after the first gap.
TEST_F(GeneralEnemies, AMissingRequiredPartIsNamedAndTheEnemyLeavesPlay) {
    // The capture has to exist before activation, since the warnings are logged during Awake.
    LogCapture log;
    GameObject* go = GameObject::Create("Broken");
    go->SetActive(false);
    go->AddComponent<CapsuleCollider>();
    go->AddComponent<GeneralEnemiesHealth>();
    go->SetActive(true);
    EXPECT_TRUE(
        log.Contains(LogSeverity::Warning, "WARNING: you need a actualAgent component for this enemy"));
    EXPECT_TRUE(
        log.Contains(LogSeverity::Warning, "WARNING: you need a actualRigidBody component for this enemy"));
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
