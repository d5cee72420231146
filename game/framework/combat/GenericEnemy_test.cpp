// Framework enemies: states by distance, damage, death and bursts, wandering, respawning.
#include "game/framework/combat/GenericEnemy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Application.h"
#include "engine/ui/Text.h"
#include "game/framework/combat/AnimatedEnemy.h"
#include "game/framework/combat/BasicCounters.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/EnemyKillerElement.h"
#include "game/framework/combat/EnemyRespawner.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/MeatPiece.h"
#include "game/framework/combat/SceneConnector.h"

namespace {

using State = GenericEnemy::CharacterState;

// Scene shared by the test classes below: baked ground around the origin, a camera, and builders
// for an enemy, a target character and a weapon. It has no gtest base of its own use here, so each
// test class mixes it in beside Test or TestWithParam.
class Enemies : public CombatTestField {
  protected:
    Enemies() {
        NavMeshBuildInput ground;
        ground.AddGround(Vector3::zero, 100.0f, 100.0f);
        engine.GetModule<NavigationWorld>()->Bake(ground, FastSettings());
        MainCamera();
        // The counters are static and outlive a test, so without this reset the kill counts would
        // depend on which tests ran earlier in the same process.
        BasicCounters::NUM_KILLED_ENEMIES_SINCE_START = 0;
        BasicCounters::NUM_KILLED_ENEMIES_PER_SCENE = 0;
        BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 0;
    }

    // An enemy with a body, an attack trigger and two gibs.
    AnimatedEnemy* Enemy(const Vector3& at, bool active = true) {
        GameObject* go = GameObject::Create("Zombie");
        // The object stays inactive while it is put together, so its components first become
        // active with the agent, the trigger, the gibs and hudName already in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<NavMeshAgent>();
        go->AddComponent<CapsuleCollider>();
        Child(go, "Character");
        // The attack volume sits 0.8 in front of the body at height 1 and is a trigger, so it
        // reports what enters it without pushing it away.
        GameObject* trigger = Child(go, "EnemyKillerElement", Vector3(0, 1, 0.8f));
        trigger->AddComponent<BoxCollider>()->isTrigger = true;
        trigger->AddComponent<EnemyKillerElement>();
        for (const char* name : {"MeatPiece 1", "MeatPiece 2"}) {
            GameObject* piece = Child(go, name, Vector3(0, 1, 0));
            piece->AddComponent<BoxCollider>()->size = Vector3(0.2f, 0.2f, 0.2f);
            piece->AddComponent<Rigidbody>();
            piece->AddComponent<MeatPiece>();
        }
        auto* enemy = go->AddComponent<AnimatedEnemy>();
        enemy->hudName = "ZOMBIE";
        // Passing false leaves the enemy inactive, which is what the respawner tests need for a
        // template that must not act itself.
        go->SetActive(active);
        return enemy;
    }
    // A controlled character that stands where it is put.
    MainCharacter* Target(const Vector3& at) {
        GameObject* body = GameObject::Create("MainCharacter");
        // The character is never activated, so it does not move and the distance to it is set by
        // the enemy alone. Enemies find it through the Singleton set below.
        body->SetActive(false);
        body->transform()->SetPosition(at);
        auto* character = body->AddComponent<MainCharacter>();
        MainCharacter::Singleton = character;
        return character;
    }
    GenericWeapon* Weapon(bool meat = true) {
        GameObject* go = GameObject::Create("Rifle");
        // The weapon is only an argument for GetShooted. It stays inactive, and the one setting
        // the tests vary is whether it may burst the body.
        go->SetActive(false);
        auto* weapon = go->AddComponent<GenericWeapon>();
        weapon->MeatExplosionAllowed = meat;
        return weapon;
    }
    // A burst is seen from the outside: it hides the Character child, and Resurrect shows it
    // again. The answer is therefore only valid between a kill and the next resurrection.
    static bool Burst(AnimatedEnemy* enemy) { return !enemy->Character->activeSelf(); }

    // As a member it is built before the constructor body bakes the mesh, and it lives until the
    // test object is destroyed.
    NavTestFolder folder;
};

// One row of the distance table. The enemy stands at the origin and the target lies on the z axis,
// so the z value is the whole distance.
struct StateCase {
    const char* name;
    float distance;
    bool staticEnemy;
    State state;
    float agentSpeed;  // negative: not checked
};

// gtest finds this by argument-dependent lookup and prints the case name in a failure, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyStates : public ::testing::TestWithParam<StateCase>, protected Enemies {};

TEST_P(EnemyStates, TheStateFollowsTheDistanceToTheTarget) {
    const StateCase& c = GetParam();
    Target(Vector3(0, 0, c.distance));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    // Set before the first step, so the enemy never gets a frame in which it could start walking.
    enemy->staticEnemy = c.staticEnemy;
    engine.Step(3);
    EXPECT_EQ(enemy->characterState, c.state);
    EXPECT_EQ(enemy->GetActualSelectedAnimationName(),
              GenericEnemy::kAnimationNames[static_cast<size_t>(c.state)]);
    if (c.agentSpeed >= 0.0f) {
        EXPECT_FLOAT_EQ(enemy->meshAgent->speed, c.agentSpeed);
    }
}

// The distances fall on each side of the thresholds: 1.5 is under kStoppingDistance (2), 6 lies
// between that and kWalkingDistance (10), 30 is past walking but still detected, and 70 is out of
// detection. The static row reuses 6, where a mobile enemy walks, to show that the flag alone
// changes the result.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyStates,
    ::testing::Values(StateCase{"WithinTwoAttacks", 1.5f, false, State::attack_1, 0.0f},
                      StateCase{"WithinTenWalks", 6.0f, false, State::walking, 2.0f},
                      StateCase{"WithinDetectionRuns", 30.0f, false, State::running, 6.0f},
                      StateCase{"BeyondDetectionStops", 70.0f, false, State::stopped, 0.0f},
                      StateCase{"AStaticEnemyNeverWalks", 6.0f, true, State::stopped, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class EnemyLife : public ::testing::Test, protected Enemies {};

// With resistance 2 a hit of 30 takes 30 / 2 = 15, leaving 85 of 100. The state is read with no
// step in between, so the hit itself must set shooted_1.
TEST_F(EnemyLife, DamageIsDividedByTheResistanceAndAHitShakesTheEnemy) {
    Target(Vector3(0, 0, 30));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    enemy->resistance = 2.0f;
    engine.Step(1);
    enemy->GetShooted(Weapon(), Vector3(0, 1, 0), Vector3(0, 1, 0), 10.0f, 30.0f, "test");
    EXPECT_FLOAT_EQ(enemy->life, 85.0f);
    EXPECT_EQ(enemy->characterState, State::shooted_1);
    EXPECT_FALSE(enemy->deadState);
}

// The damage of 150 exceeds the 100 life on purpose: life must end at 0, not at -50.
TEST_F(EnemyLife, ALethalHitKillsOnceWithTheMessageAndTheCounters) {
    GameObject* hudObject = GameObject::Create("HUD");
    hudObject->SetActive(false);  // only its message line is used
    auto* hud = hudObject->AddComponent<MainHUD>();
    hud->BasicMessage = Child(hudObject, "BasicMessage")->AddComponent<Text>();
    MainHUD::Singleton = hud;
    Target(Vector3(0, 0, 30));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    engine.Step(1);
    enemy->GetShooted(Weapon(), Vector3::zero, Vector3::zero, 10.0f, 150.0f, "test");
    EXPECT_TRUE(enemy->deadState);
    EXPECT_FLOAT_EQ(enemy->life, 0.0f);
    EXPECT_EQ(hud->BasicMessage->text, "YOU HAVE KILLED A ZOMBIE!");
    // Equals kKillMessageTime, and is read before another frame runs.
    EXPECT_FLOAT_EQ(hud->basicMessageCounter, 1.0f);
    // A shot at an enemy that is already dead must not count as another kill, so the three
    // counters below stay at 1.
    enemy->GetShooted(Weapon(), Vector3::zero, Vector3::zero, 10.0f, 150.0f, "again");
    EXPECT_EQ(BasicCounters::NUM_KILLED_ENEMIES_SINCE_START, 1);
    EXPECT_EQ(BasicCounters::NUM_KILLED_ENEMIES_PER_SCENE, 1);
    EXPECT_EQ(BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE, 1);
    // The agent and the attack object are checked after one more frame, not straight after the
    // lethal hit.
    engine.Step(1);
    EXPECT_FALSE(enemy->meshAgent->enabled()) << "the dead lose their agent";
    EXPECT_FALSE(enemy->enemyKillerElement->gameObject()->activeSelf()) << "and their attack";
    // The HUD is static state and would otherwise be seen by later tests. EXPECT checks do not
    // leave the function, so this line is reached even when one of them fails.
    MainHUD::Singleton = nullptr;
}

// Two kinds of collider are kept apart: the capsule on the enemy is on while it lives, and those
// on the gibs are off. Gib bodies are kinematic at the same time, so physics does not pull them
// away from the living enemy.
TEST_F(EnemyLife, TheRagdollIsSwitchedOffButTheEnemysOwnColliderStaysForBullets) {
    Target(Vector3(0, 0, 30));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    engine.Step(1);
    EXPECT_TRUE(enemy->GetComponent<CapsuleCollider>()->enabled()) << "shots must reach the enemy";
    MeatPiece* piece = enemy->meatPiecesList[0].get();
    EXPECT_TRUE(piece->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(piece->GetComponent<BoxCollider>()->enabled());
    // No weapon is passed, so Kill has to work for deaths that no shot caused.
    enemy->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    EXPECT_FALSE(enemy->GetComponent<CapsuleCollider>()->enabled()) << "the dead are walked through";
    enemy->Resurrect(Vector3::zero);
    EXPECT_TRUE(enemy->GetComponent<CapsuleCollider>()->enabled());
}

// Starting from 250 tells a fixed 100 apart from a return to the starting life. The position is
// compared straight after the call, before the agent has a frame to move.
TEST_F(EnemyLife, ResurrectionAlwaysRestoresAHundred) {
    Target(Vector3(0, 0, 30));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    enemy->life = 250.0f;
    engine.Step(1);
    enemy->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    enemy->Resurrect(Vector3(5, 0, 5));
    EXPECT_FALSE(enemy->deadState);
    EXPECT_FLOAT_EQ(enemy->life, 100.0f);
    EXPECT_EQ(enemy->transform()->position(), Vector3(5, 0, 5));
    EXPECT_TRUE(enemy->Character->activeSelf());
}

// The expected chance joins two independent rolls. With a forced roll of 0.24 and an ordinary one
// of 0.35 the body stays whole in 0.76 * 0.65 = 0.494 of kills, so it bursts in 0.506.
struct BurstCase {
    const char* name;
    float damage;
    float resistance;
    bool meatAllowed;
    float chance;  // 1 - (1 - forced) (1 - ordinary)
};

void PrintTo(const BurstCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyBursts : public ::testing::TestWithParam<BurstCase>, protected Enemies {};

// Measures a random outcome by its frequency. Over 2000 kills the standard deviation near one half
// is about 0.011, so the 0.04 margin is more than three of them, and the fixed seed makes a run
// repeatable.
TEST_P(EnemyBursts, TheBurstChanceOverManySeededKills) {
    constexpr int kKills = 2000;
    Random::InitState(11);
    Target(Vector3(0, 0, 30));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    enemy->resistance = GetParam().resistance;
    GenericWeapon* weapon = Weapon(GetParam().meatAllowed);
    engine.Step(1);
    int bursts = 0;
    for (int i = 0; i < kKills; ++i) {
        enemy->GetShooted(weapon, Vector3::zero, Vector3(0, 0, 1), 10.0f, GetParam().damage, "test");
        ASSERT_TRUE(enemy->deadState);
        // Must be read before Resurrect, which shows the body again and would hide every burst.
        if (Burst(enemy)) ++bursts;
        // Puts life back to 100, so the next shot is lethal once more: 100 damage at resistance 1
        // brings it to exactly 0, which counts as dead.
        enemy->Resurrect(Vector3::zero);
        ASSERT_FALSE(Burst(enemy)) << "resurrection puts the body back";
    }
    EXPECT_NEAR(static_cast<float>(bursts) / kKills, GetParam().chance, 0.04f);
}

// The middle row shows that the forced roll depends on the raw damage. At resistance 0.5 a hit of
// 99 costs 198 life, yet only the ordinary 0.35 applies because 99 is below 100. The last row
// shows that the weapon's flag switches off both rolls.
INSTANTIATE_TEST_SUITE_P(Kills, EnemyBursts,
                         ::testing::Values(BurstCase{"HundredDamage", 100.0f, 1.0f, true,
                                                     1.0f - 0.76f * 0.65f},
                                           BurstCase{"SmallerDamageOnAWeakEnemy", 99.0f, 0.5f, true, 0.35f},
                                           BurstCase{"WeaponWithoutGibs", 100.0f, 1.0f, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one gib through its cycle: hidden under the enemy, then active under the shared
// _MEAT_PIECES object, then hidden under the enemy again. Leaving the enemy's hierarchy keeps a
// flying gib from moving along with the body.
TEST_F(EnemyLife, AFreedGibFliesLooseAndComesBackHidden) {
    Target(Vector3(0, 0, 30));
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    engine.Step(1);
    ASSERT_EQ(enemy->meatPiecesList.size(), 2u);
    MeatPiece* piece = enemy->meatPiecesList[0].get();
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    piece->Free(Vector3::zero, Vector3(0, 0, 1), 10.0f);
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_EQ(piece->transform()->parent()->gameObject()->name(), "_MEAT_PIECES");
    // A strike speed of 10 along z gives the gib 4 units per second, read before any physics step
    // can change it.
    EXPECT_NEAR(piece->GetComponent<Rigidbody>()->velocity().z, 4.0f, 1e-4f);
    piece->Parentize();
    EXPECT_EQ(piece->transform()->parent(), enemy->transform());
    EXPECT_FALSE(piece->gameObject()->activeSelf());
}

// No target is created, so the enemy has nothing to chase. The test watches actualTarget frame by
// frame and records how many frames lie between changes.
TEST_F(EnemyLife, WithoutACharacterEnemiesWanderToANewPointEveryFourToNineteenSeconds) {
    AnimatedEnemy* enemy = Enemy(Vector3::zero);
    engine.Step(1);
    Vector3 last = enemy->actualTarget;
    // Zero means that no change has been seen yet. The first change only sets the starting mark,
    // because the wait before it began outside the loop and its length is unknown.
    int lastChange = 0;
    // A set drops equal lengths and keeps the rest sorted, so its size counts distinct waits and
    // its two ends are the shortest and the longest. In 120 seconds even waits of 19 seconds give
    // about six changes.
    std::set<int> intervals;
    for (int frame = 1; frame <= static_cast<int>(120 * kFps); ++frame) {
        engine.Step(1);
        ASSERT_NE(enemy->characterState, State::attack_1);
        if (enemy->actualTarget == last) continue;
        if (lastChange > 0) intervals.insert(frame - lastChange);
        last = enemy->actualTarget;
        lastChange = frame;
    }
    ASSERT_GE(intervals.size(), 3u);
    EXPECT_GE(*intervals.begin(), static_cast<int>(4 * kFps));
    // Two extra frames allow for a wait that ends between frames and is noticed a little late.
    EXPECT_LE(*intervals.rbegin(), static_cast<int>(19 * kFps) + 2);
}

// One row of the attack table. The base damage is 10 throughout, so lifeLost is 10 times the
// expected multiplier, or 0 when the attack must not count.
struct AttackCase {
    const char* name;
    bool connector;
    GenericSceneConfiguration::Difficulty difficulty;
    bool computerDriven;
    bool allowAIKilling;
    float lifeLost;
};

void PrintTo(const AttackCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyAttack : public ::testing::TestWithParam<AttackCase>, protected Enemies {
  protected:
    // Difficulty and connector are static, so they are put back here and not at the end of the
    // test body: gtest runs TearDown even when an assertion has ended the body early.
    void TearDown() override {
        GenericSceneConfiguration::DIFFICULTY_MODE = GenericSceneConfiguration::Difficulty::medium;
        combat::SceneConnector::Singleton = nullptr;
    }
};

TEST_P(EnemyAttack, WhatEntersTheTriggerLosesTheAttackTimesTheDifficulty) {
    const AttackCase& c = GetParam();
    if (c.connector) {
        GameObject* go = GameObject::Create("SceneConnector");
        go->SetActive(false);
        combat::SceneConnector::Singleton = go->AddComponent<combat::SceneConnector>();
    }
    GenericSceneConfiguration::DIFFICULTY_MODE = c.difficulty;
    MainCharacter* character = Target(Vector3(0, 0, 1));
    character->AIType =
        c.computerDriven ? GenericMainCharacter::cAIType::partner : GenericMainCharacter::cAIType::noAI;
    // The collider sits on a child, so the attack has to get from the body part it touched to the
    // character that owns it.
    GameObject* bodyPart = Child(character->gameObject(), "CharacterRigidBody");
    auto* collider = bodyPart->AddComponent<CapsuleCollider>();
    GameObject* go = GameObject::Create("EnemyKillerElement");
    auto* attack = go->AddComponent<EnemyKillerElement>();
    attack->allowAIKilling = c.allowAIKilling;
    attack->SetDamageWhenAttack(10.0f);
    // Called directly, with no physics step, so the result depends on the damage rule alone and
    // not on overlap detection.
    attack->OnTriggerEnter(*collider);
    EXPECT_FLOAT_EQ(100.0f - character->life, c.lifeLost);
}

// With a connector the multipliers are 1, 2 and 4 for easy, medium and hard. The first row is set
// to hard without a connector and still loses 10, so difficulty counts only when one is present.
// The computer-driven rows also have none, which leaves allowAIKilling as the only difference
// between them.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyAttack,
    ::testing::Values(
        AttackCase{"NoConnectorCountsOnce", false, GenericSceneConfiguration::Difficulty::hard, false, true,
                   10.0f},
        AttackCase{"Easy", true, GenericSceneConfiguration::Difficulty::easy, false, true, 10.0f},
        AttackCase{"Medium", true, GenericSceneConfiguration::Difficulty::medium, false, true, 20.0f},
        AttackCase{"Hard", true, GenericSceneConfiguration::Difficulty::hard, false, true, 40.0f},
        AttackCase{"ASoldierWhenAllowed", false, GenericSceneConfiguration::Difficulty::medium, true, true,
                   10.0f},
        AttackCase{"ASoldierSparedWhenNot", false, GenericSceneConfiguration::Difficulty::medium, true, false,
                   0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class Respawner : public ::testing::Test, protected Enemies {
  protected:
    // The respawner is activated last, after its template, limit and position are set, so its
    // start-up sees the final values. The template itself stays inactive at the origin.
    EnemyRespawner* Spawner(const Vector3& at, int count) {
        AnimatedEnemy* original = Enemy(Vector3::zero, false);
        GameObject* go = GameObject::Create("Respawner");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* spawner = go->AddComponent<EnemyRespawner>();
        spawner->enemyTemplate = original;
        spawner->maxEnemies = count;
        go->SetActive(true);
        return spawner;
    }
};

TEST_F(Respawner, KeepsItsEnemiesAndBringsTheDeadBackAfterTheirTime) {
    Target(Vector3(0, 0, 40));
    EnemyRespawner* spawner = Spawner(Vector3(10, 0, 0), 3);
    engine.Step(2);
    ASSERT_EQ(spawner->enemyList.size(), 3u);
    // The list holds a base type. The downcast is valid because the enemies come from an
    // AnimatedEnemy template, which is a GenericEnemy.
    auto* enemy = static_cast<GenericEnemy*>(spawner->enemyList[0].get());
    EXPECT_EQ(enemy->gameObject()->name(), "Zombie");
    EXPECT_EQ(enemy->transform()->parent()->gameObject()->name(), "_ENEMIES");
    EXPECT_FLOAT_EQ(enemy->detectionDistance, 5000.0f);
    // Without this second of walking the enemy would die where it spawned, and the position check
    // at the end would pass even if it revived on the spot.
    engine.Step(static_cast<int>(kFps));  // walk away from the spawn point
    enemy->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    int frames = 0;
    // The limit of 5 seconds makes a missing respawn fail the check below instead of looping for
    // ever.
    while (enemy->deadState && frames < static_cast<int>(5 * kFps)) {
        engine.Step(1);
        ++frames;
    }
    EXPECT_FALSE(enemy->deadState);
    EXPECT_NEAR(frames / kFps, 2.0f, 0.1f) << "dead for longer than the two-second respawn time";
    EXPECT_NEAR(Vector3::Distance(enemy->transform()->position(), Vector3(10, 0, 0)), 0.0f, 0.6f)
        << "back at the respawner";
}

// Shows what allowRespawn does and does not control: it cuts the detection distance from 5000 to
// 1, so a target 40 away is ignored, but the dead still come back.
TEST_F(Respawner, APassiveRespawnerStillRevivesButItsEnemiesOnlyReactClose) {
    Target(Vector3(0, 0, 40));
    EnemyRespawner* spawner = Spawner(Vector3::zero, 1);
    spawner->allowRespawn = false;
    engine.Step(3);
    auto* enemy = static_cast<GenericEnemy*>(spawner->enemyList[0].get());
    EXPECT_FLOAT_EQ(enemy->detectionDistance, 1.0f);
    EXPECT_EQ(enemy->characterState, State::stopped) << "the player 40 away goes unnoticed";
    enemy->Kill(nullptr, Vector3::zero, Vector3::zero, 0.0f, false);
    // Half a second more than the two-second respawn time, so the revival falls inside the window.
    engine.Step(static_cast<int>(2.5f * kFps));
    EXPECT_FALSE(enemy->deadState);
}

}  // namespace
