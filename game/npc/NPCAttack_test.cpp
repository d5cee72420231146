/*
 * Checks the timing, damage range and refusals of NPCAttack in a small simulated world. SetUpShot
 * places gunner and victim and fixes the aim; FireAndWatch fires and logs the drops in the
 * victim's hit points with their times, which the burst and refusal tests compare. The tyrant and
 * aiming tests call FireOneShot directly. Time advances through Frames and Seconds, so a test must
 * step the world for the routines to proceed.
 */
#include "game/npc/NPCAttack.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/npc/NpcTesting.h"

namespace {

constexpr float kDamage = 10.0f;

// A gunner 8 m from a sturdy victim, aiming without spread, away from the player.
class Shots : public NpcRig {
  protected:
    void SetUpShot(int burstShots) {
        BuildWorld(false);
        // Both belong to faction 3, whose members are not hostile to one another, so the target is
        // set by hand below.
        victim = Character("Victim", Vector3(10, 0, 8), 3);
        gunner = Character("Gunner", Vector3(10, 0, 0), 3, [&](AI& ai) {
            NPCAttack* attack = ai.GetComponent<NPCAttack>();
            attack->inaccuracy = 0.0f;
            attack->damage = kDamage;
            attack->burstShots = burstShots;
        });
        attack = gunner->GetComponent<NPCAttack>();
        health = victim->GetComponent<CharacterDamage>();
        Frames(1);
        gunner->TargetAIComponent = victim;
        gunner->target = victim->transform();
        gunner->lastVisibleTargetPosition = victim->transform()->position() + Vector3(0, 1, 0);
    }

    // Fires once and records, frame by frame for half a second, when the victim lost hit points.
    void FireAndWatch() {
        float last = health->hitPoints;
        attack->Fire();
        // The check comes before the frame step, so damage done inside Fire itself is logged at
        // frame 0.
        for (int frame = 0; frame <= 30; ++frame) {
            if (health->hitPoints != last) {
                times.push_back(Time::time());
                losses.push_back(last - health->hitPoints);
                last = health->hitPoints;
            }
            // Sets the death flag between the first and second burst shots, to reach the check
            // that shoot3 makes after its wait.
            if (stopAfterFirst && !times.empty()) gunner->GetComponent<CharacterDamage>()->deadnpc = true;
            Frames(1);
        }
    }

    AI* victim = nullptr;
    AI* gunner = nullptr;
    NPCAttack* attack = nullptr;
    CharacterDamage* health = nullptr;
    bool stopAfterFirst = false;
    std::vector<float> times;
    std::vector<float> losses;
};

TEST_F(Shots, BurstIsThreeShotsATenthApartEachBetweenDamageAndTwice) {
    SetUpShot(3);
    FireAndWatch();
    ASSERT_EQ(times.size(), 3u);
    // Shots land on whole frames, so the gap may be off by up to one and a half frames.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 1.5f / kFps);
    for (float loss : losses) {
        EXPECT_GE(loss, kDamage);
        EXPECT_LE(loss, 2.0f * kDamage);
    }
    EXPECT_EQ(attack->shotsFired, 3);
}

TEST_F(Shots, SingleShotBelowTwoBurstShots) {
    SetUpShot(1);
    FireAndWatch();
    ASSERT_EQ(times.size(), 1u);
    EXPECT_GE(losses[0], kDamage);
    EXPECT_LE(losses[0], 2.0f * kDamage);
}

TEST_F(Shots, ADeadGunnerFiresNoFurtherBurstShots) {
    SetUpShot(3);
    stopAfterFirst = true;
    FireAndWatch();
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(Shots, NoShotWhileDownOrReloading) {
    SetUpShot(1);
    attack->reloading = true;
    FireAndWatch();
    attack->reloading = false;
    gunner->GetComponent<CharacterDamage>()->down = true;
    FireAndWatch();
    // The log is not cleared between the two attempts, so one check covers both refusals.
    EXPECT_TRUE(times.empty());
}

// The tyrant cannot be hurt, and its shooting part returns to the character layer, 2 s after a shot.
TEST_F(Shots, TyrantGuardLastsTwoSeconds) {
    SetUpShot(1);
    gunner->tyrant = true;
    // Four children give the tyrant an index 3, and of these that one alone gets the box collider
    // the routine looks for.
    for (int i = 0; i < 4; ++i) {
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(gunner->transform(), false);
        if (i == 3) {
            part->AddComponent<BoxCollider>();
            part->SetLayer(18);
        }
    }
    GameObject* shootingPart = gunner->transform()->GetChild(3)->gameObject();
    CharacterDamage* tyrant = gunner->GetComponent<CharacterDamage>();
    attack->FireOneShot();
    // 1.9 s is still inside the 2 s guard; the further 0.2 s below reaches 2.1 s, past its end.
    Seconds(1.9f);
    EXPECT_TRUE(tyrant->fall);
    const float before = tyrant->hitPoints;
    tyrant->ApplyDamage(50.0f, Vector3::zero, Vector3::zero, nullptr, true, false);
    EXPECT_FLOAT_EQ(tyrant->hitPoints, before) << "guarded";
    EXPECT_EQ(shootingPart->layer(), 18);
    Seconds(0.2f);
    EXPECT_FALSE(tyrant->fall);
    EXPECT_FALSE(tyrant->down);
    EXPECT_EQ(shootingPart->layer(), 13);
    tyrant->ApplyDamage(50.0f, Vector3::zero, Vector3::zero, nullptr, true, false);
    EXPECT_LT(tyrant->hitPoints, before);
}

// Within 2.5 m the aim is the last seen point exactly, whatever the spread.
TEST_F(Shots, NearTargetIsAimedAtExactly) {
    SetUpShot(1);
    attack->inaccuracy = 5.0f;
    // From (10, 0, 0) the point (10, 1, 2) is about 2.24 m away, within 2.5 m; (10, 1, 8) is about
    // 8.06 m away and gets the spread.
    victim->transform()->SetPosition(Vector3(10, 0, 2));
    gunner->lastVisibleTargetPosition = Vector3(10, 1, 2);
    attack->FireOneShot();
    EXPECT_EQ(attack->targetPos, Vector3(10, 1, 2));
    gunner->lastVisibleTargetPosition = Vector3(10, 1, 8);
    attack->FireOneShot();
    EXPECT_NE(attack->targetPos, Vector3(10, 1, 8));
}

}  // namespace
