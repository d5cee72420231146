/*
 * Checks that the base class keeps its static list of enemies, remembers the last weapon and
 * passes shots to a derived enemy. A probe subclass records what reaches GetShootedExtended, and
 * the list is emptied before each test because the tests share it.
 */
#include "game/framework/foundation/GenericEnemyBase.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LogCapture.h"
#include "game/framework/foundation/GenericWeaponBase.h"

// Records the damage that reaches a derived enemy.
class ShotProbe : public GenericEnemyBase {
  public:
    int shots = 0;
    float lastDamage = 0.0f;
    Vector3 lastHit;
    void GetShootedExtended(GenericWeaponBase*, Vector3, Vector3 p, float, float lifeDamage) override {
        ++shots;
        lastDamage = lifeDamage;
        lastHit = p;
    }
};

REGISTER_COMPONENT(ShotProbe, GenericEnemyBase) {}

namespace {

class EnemyBase : public ::testing::Test {
  protected:
    void SetUp() override { GenericEnemyBase::enemyList.clear(); }
    ShotProbe* MakeEnemy() { return GameObject::Create("Enemy")->AddComponent<ShotProbe>(); }
    Engine engine;
};

TEST_F(EnemyBase, DestroyingOneEnemyEmptiesTheList) {
    ShotProbe* first = MakeEnemy();
    MakeEnemy();
    ASSERT_EQ(GenericEnemyBase::EnemyList().size(), 2u);
    Object::Destroy(first->gameObject());
    // Destruction takes effect with the step. The second enemy is still alive, yet the whole list
    // goes.
    engine.Step(1);
    EXPECT_TRUE(GenericEnemyBase::EnemyList().empty());
}

TEST_F(EnemyBase, AShotRemembersTheWeaponAndPassesTheValuesOn) {
    ShotProbe* enemy = MakeEnemy();
    auto* weapon = GameObject::Create("Rifle")->AddComponent<GenericWeaponBase>();
    weapon->ExplosionExtraForceAllowed = true;
    enemy->GetShooted(weapon, {0, 0, 0}, {1, 2, 3}, 5.0f, 25.0f, "test");
    EXPECT_EQ(enemy->shots, 1);
    EXPECT_FLOAT_EQ(enemy->lastDamage, 25.0f);
    EXPECT_EQ(enemy->lastHit, Vector3(1, 2, 3));
    EXPECT_TRUE(enemy->GetExplosionExtraForceAllowed());
    // A shot without a weapon still reaches the probe but must not wipe the remembered weapon.
    enemy->GetShooted(nullptr, {}, {}, 0.0f, 1.0f, "test");
    EXPECT_EQ(enemy->lastGenericWeaponBase.get(), weapon);
}

// With no weapon remembered the answer is false and a log line says why.
TEST_F(EnemyBase, WithoutALastWeaponThereIsNoExtraForce) {
    LogCapture log;
    ShotProbe* enemy = MakeEnemy();
    EXPECT_FALSE(enemy->GetExplosionExtraForceAllowed());
    EXPECT_TRUE(log.Contains("There is no lastGenericWeaponBase"));
}

}  // namespace
