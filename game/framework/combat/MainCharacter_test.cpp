/*
 * Checks a character's life cycle: registration, damage, death and resurrection, repositioning,
 * long falls, bullet time, pause and the ragdoll. The tests write public fields or call methods
 * and then step the engine, so waiting times appear as counts of 0.02 s frames. CharacterLife
 * supplies a player that has already run one frame, and BulletTime reuses it; the fall and ragdoll
 * suites build their own characters. The pause flag, time scale and physics step are global and
 * outlive a test, so CharacterLife resets them before it creates the player.
 */
#include "game/framework/combat/MainCharacter.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/GenericSceneConfiguration.h"

namespace {

using AI = GenericMainCharacter::cAIType;

class CharacterLife : public ::testing::Test, protected CombatTestField {
  protected:
    void SetUp() override {
        ::GenericSceneConfiguration::PAUSE_MODE = false;
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(0.02f);
        player = Soldier("Player", Vector3(0, 1, 0), AI::noAI);
        // The first frame starts the player, which registers it and begins the one-second
        // repositioning delay.
        engine.Step(1);
    }
    // The fall and ragdoll suites do not reset the pause flag themselves, so it must not stay set
    // after a test here.
    void TearDown() override { ::GenericSceneConfiguration::PAUSE_MODE = false; }

    MainCharacter* player = nullptr;
};

TEST_F(CharacterLife, StartingRegistersThePlayerAndEveryCharacter) {
    // Starts a frame after the player, so it comes second in the list, and it must not take over
    // the Singleton.
    MainCharacter* enemy = Soldier("Enemy", Vector3(20, 1, 0), AI::enemy);
    engine.Step(1);
    EXPECT_EQ(MainCharacter::Singleton.get(), player);
    ASSERT_EQ(MainCharacter::MainCharacterList.size(), 2u);
    EXPECT_EQ(MainCharacter::MainCharacterList[1].get(), enemy);
}

TEST_F(CharacterLife, AHitWithinHalfASecondOfTheLastIsLost) {
    // No hit sounds in this character's list: a hit still counts, it just makes no sound.
    player->ReceiveAttack(10.0f, "test");
    engine.Step(15);  // 0.3 s
    player->ReceiveAttack(10.0f, "test");
    EXPECT_FLOAT_EQ(player->life, 90.0f);
    // 15 + 11 frames are 0.52 s after the first hit but only 0.22 s after the lost one. This hit
    // counts, so a lost hit does not restart the half second.
    engine.Step(11);  // 0.52 s after the first
    player->ReceiveAttack(10.0f, "test");
    EXPECT_FLOAT_EQ(player->life, 80.0f);
    EXPECT_TRUE(player->receivingShoot);
}

TEST_F(CharacterLife, LifeAtZeroKillsLowersTheWeaponAndIgnoresLaterHits) {
    // 100 - 150 would be -50; life is held at zero.
    player->ReceiveAttack(150.0f, "test");
    EXPECT_TRUE(player->GetDeadState());
    EXPECT_FLOAT_EQ(player->life, 0.0f);
    EXPECT_EQ(player->weaponState, MainCharacter::WeaponState::leaveWeapon);
    // 0.6 s carries the next hit past the half-second guard, so what rejects it is death.
    engine.Step(30);
    player->ReceiveAttack(10.0f, "test");
    EXPECT_FLOAT_EQ(player->life, 0.0f);
    EXPECT_FALSE(player->GetCharacterRigidBodyObject()->activeSelf());
}

TEST_F(CharacterLife, ResurrectionBringsBackFullLife) {
    player->ReceiveAttack(150.0f, "test");
    player->Resurrect("test");
    EXPECT_FALSE(player->GetDeadState());
    EXPECT_FLOAT_EQ(player->life, 100.0f);
    // Life and the dead flag are back at once, whereas the rigid body object is checked after a
    // frame.
    engine.Step(1);
    EXPECT_TRUE(player->GetCharacterRigidBodyObject()->activeSelf());
}

TEST_F(CharacterLife, AddedLifeStopsAtAHundred) {
    player->life = 80.0f;
    // 80 + 50 would be 130, which is cut to 100.
    player->AddLife(50.0f);
    EXPECT_FLOAT_EQ(player->life, 100.0f);
}

TEST_F(CharacterLife, RepositioningIsRefusedForASecondAfterStartOrARefusal) {
    player->transform()->SetPosition(Vector3(5, 1, 5));
    // Only one frame, 0.02 s, has passed since the start, so the call does nothing and the player
    // stays at (5, 1, 5).
    player->ReposionatePlayerToBase("test");
    EXPECT_EQ(player->transform()->position(), Vector3(5, 1, 5));
    // 51 frames are 1.02 s, just past the delay. The base is the place where the player was
    // created, (0, 1, 0).
    engine.Step(51);
    player->ReposionatePlayerToBase("test");
    EXPECT_EQ(player->transform()->position(), Vector3(0, 1, 0));
    player->transform()->SetPosition(Vector3(5, 1, 5));
    engine.Step(40);
    // Restarts the delay. At the final call 80 frames, 1.6 s, have passed since the last
    // reposition but only 0.8 s since this refusal, so the player stays where it is.
    player->RepositionatePlayerDisabledThisFrame();
    engine.Step(40);
    player->ReposionatePlayerToBase("test");
    EXPECT_EQ(player->transform()->position(), Vector3(5, 1, 5));
}

// ------------------------------------------------------------------ the long fall

struct FallCase {
    const char* name;
    // In frames of 0.02 s: 125 is 2.5 s and 75 is 1.5 s, one on each side of the two-second limit.
    int framesInTheAir;
    bool dies;
};

void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.name;
}

class LongFall : public ::testing::TestWithParam<FallCase>, protected CombatTestField {};

TEST_P(LongFall, LandingAfterMoreThanTwoSecondsInTheAirKills) {
    constexpr float kDropPerFrame = 0.05f;
    Wall(Vector3(0, -0.5f, 0), Vector3(50, 1, 50));
    // Worked back from the wanted time in the air: 125 frames at 0.05 are 6.25, so that fall
    // starts at 7.45, and the 75-frame one starts at 4.95.
    const float height = 1.2f + kDropPerFrame * static_cast<float>(GetParam().framesInTheAir);
    MainCharacter* player = Soldier("Player", Vector3(0, height, 0), AI::noAI);
    auto* controller = player->gameObject()->AddComponent<CharacterController>();
    player->actualCharacterController = controller;
    engine.Step(1);
    // Assigned on both sides of the first frame, so the field holds this controller whatever the
    // character's start-up does to it.
    player->actualCharacterController = controller;
    // The test drives the fall itself at constant speed. The 20 extra frames keep pushing down to
    // cover the landing, where the time in the air is judged.
    for (int i = 0; i < GetParam().framesInTheAir + 20; ++i) {
        controller->Move(Vector3(0, -kDropPerFrame, 0));
        engine.Step(1);
    }
    EXPECT_EQ(player->GetDeadState(), GetParam().dies);
    // Zero in both rows: landing clears the counter whether or not the fall was deadly, which also
    // confirms that the floor was reached.
    EXPECT_FLOAT_EQ(player->notGroundedCounter, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Falls, LongFall,
                         ::testing::Values(FallCase{"TwoAndAHalfSeconds", 125, true},
                                           FallCase{"OneAndAHalfSeconds", 75, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ bullet time and pause

class BulletTime : public CharacterLife {};

TEST_F(BulletTime, SlowsTimeToHalfWithAHundredthStep) {
    player->bulletTimeEnabled = true;
    engine.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // The physics step shrinks with the time scale: 0.02 times 0.5 is 0.01.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
}

TEST_F(BulletTime, TenPowerLastsAFifthOfASecondOfGameTimeThenRefillsNineSecondsLater) {
    player->bulletTimePower = 10.0f;
    player->bulletTimeEnabled = true;
    // 0.02 s frames at half speed: 0.01 s of game time, 0.5 power each.
    engine.Step(19);
    EXPECT_TRUE(player->GetBulletTimeEnabled());
    // 10 power at 0.5 a frame lasts 20 frames. Checking at 19 and 21 keeps rounding on the exact
    // last frame out of the result.
    engine.Step(2);
    EXPECT_FALSE(player->GetBulletTimeEnabled());
    EXPECT_FLOAT_EQ(player->GetBulletTimePower(), 0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    engine.Step(445);  // 8.9 s
    EXPECT_FLOAT_EQ(player->GetBulletTimePower(), 0.0f);
    // 505 frames after the power ran out are 10.1 s, past the nine-second wait, so the refill must
    // have begun.
    engine.Step(60);
    EXPECT_GT(player->GetBulletTimePower(), 0.0f);
}

TEST_F(BulletTime, ADeadCharacterHasNone) {
    player->bulletTimeEnabled = true;
    engine.Step(1);
    // Death comes while bullet time is running, so the next frame has to end it and also give
    // normal speed back.
    player->ReceiveAttack(500.0f, "test");
    engine.Step(1);
    EXPECT_FALSE(player->GetBulletTimeEnabled());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Other slow-downs (a slow-motion zone, a panel) keep their time scale while bullet time is off.
TEST_F(BulletTime, OffItLeavesOtherWritersTimeScaleAlone) {
    Time::SetTimeScale(0.2f);
    // Five frames would reveal a character that wrote 1 on every frame without bullet time; normal
    // speed is restored when bullet time ends, not continually.
    engine.Step(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
}

TEST_F(BulletTime, PauseStopsTimeButKeepsAPositivePhysicsStepAndResumes) {
    ::GenericSceneConfiguration::PAUSE_MODE = true;
    player->life = 50.0f;
    engine.Step(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Scaling the step by a time scale of zero would make it zero too, so pause has to treat the
    // step separately.
    EXPECT_GT(Time::fixedDeltaTime(), 0.0f);
    ::GenericSceneConfiguration::PAUSE_MODE = false;
    engine.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

// ------------------------------------------------------------------ the body's ragdoll

class Ragdoll : public ::testing::Test, protected CombatTestField {};

TEST_F(Ragdoll, GoesLimpAtDeathAndStiffAgainAtResurrection) {
    MainCharacter* enemy = Soldier("Enemy", Vector3(0, 1, 0), AI::noAI);
    // The limb and its rigid body are added while the object is inactive, so they are in place
    // when the character next runs.
    enemy->gameObject()->SetActive(false);
    GameObject* body = Child(enemy->gameObject(), "ThirdPersonCharacter");
    GameObject* limb = Child(body, "Arm", Vector3(0.5f, 0, 0));
    limb->AddComponent<BoxCollider>()->size = Vector3(0.2f, 0.5f, 0.2f);
    auto* limbBody = limb->AddComponent<Rigidbody>();
    enemy->gameObject()->SetActive(true);
    engine.Step(1);
    ASSERT_TRUE(enemy->ThirdPersonCameraEnabled());
    // Kinematic while alive, so physics forces do not move the limb.
    EXPECT_TRUE(limbBody->isKinematic);
    enemy->ReceiveAttack(500.0f, "test");
    engine.Step(1);
    EXPECT_FALSE(limbBody->isKinematic);
    enemy->Resurrect("test");
    // Checked without a step in between: Resurrect itself stiffens the limbs and switches their
    // colliders off.
    EXPECT_TRUE(limbBody->isKinematic);
    EXPECT_FALSE(limb->GetComponent<BoxCollider>()->enabled());
}

}  // namespace
