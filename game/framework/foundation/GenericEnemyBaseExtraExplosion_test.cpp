/*
 * Switches a test enemy between alive and dead and measures the upward velocity its child body
 * gains. GetShooted supplies the weapon that decides whether the push is allowed, while the dead
 * flag alone decides death, so the damage passed in kills nobody. A frame must pass between
 * changes for the component to see each one.
 */
#include "game/framework/foundation/GenericEnemyBaseExtraExplosion.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/LogCapture.h"
#include "game/framework/foundation/GenericEnemyBase.h"
#include "game/framework/foundation/GenericWeaponBase.h"

// An enemy whose death the test switches.
class DyingEnemy : public GenericEnemyBase {
  public:
    bool dead = false;
    bool GetDead() override { return dead; }
};

REGISTER_COMPONENT(DyingEnemy, GenericEnemyBase) {}

namespace {

class ExtraDeathPush : public ::testing::Test {
  protected:
    void SetUp() override {
        GenericEnemyBase::enemyList.clear();
        GameObject* go = GameObject::Create("Enemy");
        // Both components are added before activation, since the push component looks for its
        // enemy in Awake and switches the object off if there is none.
        go->SetActive(false);
        enemy = go->AddComponent<DyingEnemy>();
        extra = go->AddComponent<GenericEnemyBaseExtraExplosion>();
        extra->extraExplosionForce = Vector3(0, 10, 0);
        GameObject* arm = GameObject::Create("Arm");
        arm->transform()->SetParent(go->transform(), false);
        arm->SetActive(false);
        body = arm->AddComponent<Rigidbody>();
        // With gravity off, a push alone accounts for the vertical speed.
        body->useGravity = false;
        arm->SetActive(true);
        go->SetActive(true);
        weapon = GameObject::Create("Launcher")->AddComponent<GenericWeaponBase>();
        weapon->ExplosionExtraForceAllowed = true;
    }
    Engine engine;
    DyingEnemy* enemy = nullptr;
    GenericEnemyBaseExtraExplosion* extra = nullptr;
    Rigidbody* body = nullptr;
    GenericWeaponBase* weapon = nullptr;
};

TEST_F(ExtraDeathPush, PushesOncePerDeath) {
    // This frame moves the state from undefined to alive; without it the death would be recorded
    // with no push.
    engine.Step(1);
    EXPECT_EQ(extra->enemyState, GenericEnemyBaseExtraExplosion::EnemyState::alive);
    enemy->GetShooted(weapon, {}, {}, 0.0f, 100.0f, "test");
    enemy->dead = true;
    engine.Step(1);
    EXPECT_NEAR(body->velocity().y, 10.0f, 1e-3f);
    body->SetVelocity(Vector3::zero);
    engine.Step(3);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
    enemy->dead = false;  // revived
    // Lets the state return to alive. The weapon from the first shot is still remembered, so the
    // next death needs no new one.
    engine.Step(1);
    enemy->dead = true;
    engine.Step(1);
    EXPECT_NEAR(body->velocity().y, 10.0f, 1e-3f);
}

TEST_F(ExtraDeathPush, AWeaponWithoutTheExtraForceDoesNotPush) {
    weapon->ExplosionExtraForceAllowed = false;
    engine.Step(1);
    enemy->GetShooted(weapon, {}, {}, 0.0f, 100.0f, "test");
    enemy->dead = true;
    engine.Step(1);
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_EQ(extra->enemyState, GenericEnemyBaseExtraExplosion::EnemyState::dead);
}

TEST(ExtraDeathPushAlone, WithoutAnEnemyItWarnsAndSwitchesOff) {
    Engine engine;
    // Awake warns as the component is added, so the capture has to exist before that.
    LogCapture log;
    GameObject* go = GameObject::Create("Lonely");
    go->AddComponent<GenericEnemyBaseExtraExplosion>();
    EXPECT_TRUE(
        log.Contains(LogSeverity::Warning,
                     "WARNING: There is no GenericEnemyBase in GenericEnemyBaseExtraExplosion: Lonely"));
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
