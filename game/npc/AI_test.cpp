/*
 * Checks characters in a small world that the rig builds around a player at the origin. Some tests
 * wait a single frame, set fields by hand and call one method, so the outcome depends on that pass
 * alone. Others let seconds of game time go by and judge what the loops and the tick have done,
 * which needs more than the 1 s a character takes to come alive. Tables of named cases cover the
 * thresholds, and BuildWorld(false) leaves out the navigation mesh where nobody has to walk.
 */
#include "game/npc/AI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/npc/NpcTesting.h"
#include "game/npc/WaypointGroup.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

// A yaw of 180 degrees turns forward from +Z to -Z, so from z = 10 the character looks straight at
// the origin.
constexpr float kFacingPlayer = 180.0f;  // characters on +Z look back at the player at the origin
constexpr float kFacingAway = 0.0f;

// ---- sight ----

struct SightCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the table and
    // made of letters and digits.
    const char* name;
    float distance;  // along +Z from the player
    float yaw;
    // Written straight into nearplayer, because the tick that would derive it from the distance
    // has not run by then.
    bool nearBand;
    bool wall;       // a wall halfway between
    bool sprinting;  // the player sprints
    bool hurt;       // the character was hurt just now
    bool visible;
    // Tells a player missed for being at the back from one hidden by an obstacle; the blocked far
    // cases expect false here.
    bool behind;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure; without it the message would show the raw bytes of the struct.
void PrintTo(const SightCase& c, std::ostream* os) {
    *os << c.name;
}

// The rig already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time and make it ambiguous.
class Sight : public NpcRig, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Sight, OnePassSeesOrNot) {
    const SightCase& c = GetParam();
    BuildWorld(false);
    // Centred at height 1.5 and 3 high, the wall reaches from the ground to 3. At a distance of
    // 120 it stands at z = 60.
    if (c.wall) Wall(Vector3(0, 1.5f, c.distance * 0.5f), Vector3(6, 3, 0.5f));
    AI* ai = Character("Watcher", Vector3(0, 0, c.distance), 2, {}, c.yaw);
    // One frame lets the objects start but stays well short of the 1 s after which the loops would
    // change the same fields.
    Frames(1);
    // Moves the spawn into the past, so that a recent spawn cannot influence the result.
    ai->spawnTime = -10.0f;
    ai->target = player->transform();
    // Larger than the longest distance in the table, 120, so range does not decide any case.
    ai->attackRangeAmt = 200.0f;
    ai->nearplayer = c.nearBand;
    walker->sprintActive = c.sprinting;
    if (c.hurt) ai->attackedTime = Time::time();
    ai->CanSeeTarget();
    EXPECT_EQ(ai->targetVisible, c.visible);
    EXPECT_EQ(ai->playerIsBehind, c.behind);
}

// In the near band the facing decides and a wall does not matter; sprinting or a fresh hurt
// cancels the limit at the back. In the far band a ray decides, and it already stops at the
// player's own body, which is why no far case expects sight.
INSTANTIATE_TEST_SUITE_P(
    Npc, Sight,
    ::testing::Values(
        SightCase{"NearInFront", 10, kFacingPlayer, true, false, false, false, true, false},
        SightCase{"NearThroughAWall", 10, kFacingPlayer, true, true, false, false, true, false},
        SightCase{"NearBehindTheDotLimit", 10, kFacingAway, true, false, false, false, false, true},
        SightCase{"BehindButSprinting", 10, kFacingAway, true, false, true, false, true, false},
        SightCase{"BehindButJustHurt", 10, kFacingAway, true, false, false, true, true, false},
        SightCase{"FarBandWallBlocks", 120, kFacingPlayer, false, true, false, false, false, false},
        SightCase{"FarBandThePlayersOwnBodyBlocks", 120, kFacingPlayer, false, false, false, false, false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A character looking 60 degrees aside (dot 0.5) still sees; the limit is the back half past -0.45.
TEST_F(NpcRig, SightSideways) {
    BuildWorld(false);
    // Yaw 240 gives forward a z part of cos 240 = -0.5. Seen from z = 10 the player lies toward
    // -Z, so the dot product is 0.5.
    AI* side = Character("Side", Vector3(0, 0, 10), 2, {}, kFacingPlayer + 60.0f);
    // The yaw is the same 240, but from z = -10 the player lies toward +Z. The dot product becomes
    // -0.5, just past the limit.
    AI* back = Character("Back", Vector3(0, 0, -10), 2, {}, 180.0f + 60.0f);
    Frames(1);
    for (AI* ai : {side, back}) {
        ai->spawnTime = -10.0f;
        ai->target = player->transform();
        ai->nearplayer = true;
        ai->CanSeeTarget();
    }
    EXPECT_TRUE(side->targetVisible);
    EXPECT_FALSE(back->targetVisible) << "dot about -0.5 is behind";
}

// ---- hearing ----

struct HearingCase {
    const char* name;
    float shotAgo;  // seconds since the player's last shot
    bool silent;
    float distance;
    // Most rows use 10, long enough ago to have no effect. A drop 2 s ago keeps even a fresh, loud
    // shot from being heard.
    float dropAgo;  // seconds since the player dropped in
    bool heard;
};

void PrintTo(const HearingCase& c, std::ostream* os) {
    *os << c.name;
}

class Hearing : public NpcRig, public ::testing::WithParamInterface<HearingCase> {};

TEST_P(Hearing, AShotFromBehind) {
    const HearingCase& c = GetParam();
    BuildWorld(false);
    GameObject* gun = GameObject::Create("Pistol");
    // The gun serves as a holder for the two values that hearing reads, so it does not need to be
    // active.
    gun->SetActive(false);
    auto* weapon = gun->AddComponent<WeaponBehavior>();
    // With its back to the player the character cannot find them by sight, so a target can come
    // from hearing alone.
    AI* ai = Character("Listener", Vector3(0, 0, c.distance), 2, {}, kFacingAway);
    Frames(1);
    // Read once, so that the ages of the shot and the drop, and the expected timeout, all count
    // from the same moment.
    const float now = Time::time();
    weapon->shootStartTime = now - c.shotAgo;
    weapon->silentShots = c.silent;
    walker->dropTime = now - c.dropAgo;
    ai->WeaponBehaviorComponent = weapon;
    ai->spawnTime = -10.0f;
    ai->CanSeeTarget();
    EXPECT_EQ(ai->heardPlayer, c.heard);
    // Target and timeout are checked just for heard shots; for the others the flag is the whole
    // expectation.
    if (c.heard) {
        EXPECT_EQ(ai->target.get(), player->transform());
        EXPECT_NEAR(ai->timeout, now + 6.0f, 1e-3f);
    }
}

// The rows close in on each limit from both sides: 1.9 s and 2.1 s around the 2 s window, 29 and
// 31 around the default listenRange of 30. The other rows change one condition of a shot that
// would be heard.
INSTANTIATE_TEST_SUITE_P(Npc, Hearing,
                         ::testing::Values(HearingCase{"JustFired", 0.1f, false, 10, 10, true},
                                           HearingCase{"InsideTheTwoSecondWindow", 1.9f, false, 10, 10, true},
                                           HearingCase{"AfterTheTwoSecondWindow", 2.1f, false, 10, 10, false},
                                           HearingCase{"SilentWeapon", 0.1f, true, 10, 10, false},
                                           HearingCase{"InsideListenRange", 0.1f, false, 29, 10, true},
                                           HearingCase{"BeyondListenRange", 0.1f, false, 31, 10, false},
                                           HearingCase{"JustDroppedIn", 0.1f, false, 10, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the life: watch, attack, give up ----

TEST_F(NpcRig, WatcherHandsOverToTheAttackAndGivesUpWhenThePlayerLeaves) {
    BuildWorld();
    // Placed 8 from the player, inside its attack range of 12 and facing them, so the watch loop
    // can find a target without walking first.
    AI* zombie = Character(
        "Zombie", Vector3(0, 0, 8), 2,
        [](AI& ai) {
            ai.zombie = true;
            ai.attackRange = 12.0f;
            // Without spread, the loss of hit points does not depend on luck.
            ai.GetComponent<NPCAttack>()->inaccuracy = 0.0f;
        },
        kFacingPlayer);
    NPCAttack* attack = zombie->GetComponent<NPCAttack>();
    Seconds(8.0f);
    EXPECT_GT(attack->shotsFired, 0) << "the watch loop handed over to the attack loop";
    EXPECT_LT(hub->hitPoints, 100.0f);
    EXPECT_EQ(zombie->target.get(), player->transform());

    const Vector3 home = zombie->startPosition;
    // A kinematic body is not moved by forces or gravity, so the player stays where the next line
    // puts them.
    body->isKinematic = true;
    // From around z = 8 this is some 33 away, far outside the range of 12.
    player->transform()->SetPosition(Vector3(0, 1, -25));
    Seconds(6.0f);
    EXPECT_FALSE(zombie->target) << "out of range: the attack loop gave up";
    // Taken after the attack has ended, so one more shot in the next 10 s would show that it had
    // not really stopped.
    const int shots = attack->shotsFired;
    Seconds(10.0f);
    EXPECT_EQ(attack->shotsFired, shots);
    // Twice the default pickNextDestDist of 2.5 allows the character to stop 5 short of the exact
    // spot.
    EXPECT_LT(Flat(zombie->transform()->position(), home), 2.0f * zombie->pickNextDestDist) << "back home";
}

// A hunter needs no sight to begin: it walks to the player and strikes.
TEST_F(NpcRig, HunterHuntsThePlayerFromBehind) {
    BuildWorld();
    AI* hunter = Character(
        "Hunter", Vector3(1, 0, 15), 2,
        [](AI& ai) {
            ai.zombie = true;
            ai.huntPlayer = true;
            ai.walkSpeed = 3.0f;
            // Forces it to close in before striking: from about 15 away it has 13 to cover, which
            // at a walk speed of 3 takes under 5 of the 12 seconds.
            ai.shootRange = 2.0f;
            ai.GetComponent<NPCAttack>()->isMeleeAttack = true;
        },
        kFacingAway);
    Seconds(12.0f);
    EXPECT_LT(Flat(hunter->transform()->position(), player->transform()->position()), 2.5f);
    EXPECT_GT(hunter->GetComponent<NPCAttack>()->shotsFired, 0);
    EXPECT_LT(hub->hitPoints, 100.0f);
}

TEST_F(NpcRig, OffTheMeshTheCharacterSaysSoAndStaysIdle) {
    BuildWorld(false);
    // Has to exist before the character comes alive, or the message would be logged with nobody
    // capturing it.
    LogCapture log;
    AI* ai = Character("Lost", Vector3(0, 0, 10), 2);
    Seconds(1.5f);
    EXPECT_TRUE(log.Contains("NPC can't find Navmesh:"));
    // Coming alive is not undone by the missing mesh; the flag is set although the character
    // cannot move.
    EXPECT_TRUE(ai->spawned);
    EXPECT_EQ(ai->GetComponent<NPCAttack>()->shotsFired, 0);
}

// An ally crossing into the near band is not pointed at the player; pointed at it, it would open fire.
TEST_F(NpcRig, AllyNeverTurnsOnThePlayer) {
    BuildWorld();
    AI* ally = Character("Ally", Vector3(0, 0, 6), 1, {}, kFacingPlayer);
    Seconds(6.0f);
    EXPECT_TRUE(ally->nearplayer);
    // Compares with the player instead of asking for an empty target, since an ally may have some
    // other one.
    EXPECT_NE(ally->target.get(), player->transform());
    EXPECT_EQ(ally->GetComponent<NPCAttack>()->shotsFired, 0);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
}

TEST_F(NpcRig, TickAppliesTheFarBandOnItsFirstStep) {
    BuildWorld(false);
    AI* far = Character("Far", Vector3(0, 0, 120), 2);
    AI* nearby = Character("Near", Vector3(0, 0, 20), 2);
    Seconds(1.5f);
    // Both characters begin with the default of 6, so 45 here and 2 below can only come from the
    // tick.
    EXPECT_FLOAT_EQ(far->runSpeed, 45.0f);
    EXPECT_FALSE(far->nearplayer);
    EXPECT_FLOAT_EQ(nearby->runSpeed, 2.0f);
    EXPECT_TRUE(nearby->nearplayer);
}

// Hurt within the last 6 s, a watcher looks six times as far.
TEST_F(NpcRig, HurtWatcherLooksSixTimesAsFar) {
    BuildWorld();
    // About 28 from the player, which is outside 10 but inside 60, and on the side that does not
    // attack; it keeps watching while the range changes.
    AI* ai = Character("Watcher", Vector3(20, 0, 20), 1, [](AI& a) { a.attackRange = 10.0f; });
    Seconds(2.0f);
    // Stamping the time stands in for a real hit, so no hit points are lost.
    ai->attackedTime = Time::time();
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(ai->attackRangeAmt, 60.0f);
    // Together with the 1.5 s before, 7.5 s have passed since the hurt, which is beyond the 6 s
    // window.
    Seconds(6.0f);
    EXPECT_FLOAT_EQ(ai->attackRangeAmt, 10.0f);
}

// ---- the tick ----

struct BandCase {
    const char* name;
    float distance;
    bool vehicle;
    bool driving;
    bool onTaxi;
    // Changes the result for the vehicles in the table: going from 0.3 to 0.8 adds 5 to the speed,
    // both on the taxi and while driving.
    float policefloat;
    float speed;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

class BandSpeed : public NpcRig, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandSpeed, FirstTickSetsTheSpeedOfTheBand) {
    const BandCase& c = GetParam();
    BuildWorld(false);
    hub->driving = c.driving;
    hub->ontaxi = c.onTaxi;
    // Above 0 in each row, because at 0 the tick would remove a plain vehicle before its speed
    // could be read.
    hub->policefloat = c.policefloat;
    AI* ai = Character("Unit", Vector3(3, 0, c.distance), 3, [&](AI& a) { a.vehicle = c.vehicle; });
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(ai->runSpeed, c.speed);
    // The speed in use has to follow at once; checking runSpeed alone would miss a character still
    // moving at its old speed.
    EXPECT_FLOAT_EQ(ai->speedAmt, c.speed);
    const float walk = c.vehicle ? c.speed : 1.0f;  // vehicles walk at the band speed too
    EXPECT_FLOAT_EQ(ai->walkSpeed, walk);
}

// With policefloat at 0.3, a vehicle near the player gets 5 against a player on foot, 20 against
// one driving and 35 against one on the taxi. The last row shows that the far speed is there on
// the first tick, without the character having to cross into the band.
INSTANTIATE_TEST_SUITE_P(
    Npc, BandSpeed,
    ::testing::Values(BandCase{"OnFootNear", 20, false, false, false, 0.3f, 2},
                      BandCase{"VehiclePlayerOnFoot", 20, true, false, false, 0.3f, 5},
                      BandCase{"VehiclePlayerOnTaxi", 20, true, false, true, 0.3f, 35},
                      BandCase{"VehiclePlayerOnTaxiHot", 20, true, false, true, 0.8f, 40},
                      BandCase{"VehiclePlayerDriving", 20, true, true, false, 0.3f, 20},
                      BandCase{"VehiclePlayerDrivingHot", 20, true, true, false, 0.8f, 25},
                      BandCase{"FarOnFirstTick", 120, false, false, false, 0.3f, 45}),
    [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
    const char* name;
    // Sets the kind flags during setup, before the character comes alive, so that life starts with
    // the right kind.
    std::function<void(AI&)> kind;
    float fill;  // with 100 hit points left of 400 at the start
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class LifeBarFill : public NpcRig, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LifeBarFill, HitPointsOverTheKindsFullLife) {
    const FillCase& c = GetParam();
    BuildWorld(false);
    // Keeps the vehicle and the police kind in the world; at 0 the tick would remove them before
    // the bar is filled.
    hub->policefloat = 1.0f;
    Image* fill = nullptr;
    AI* ai = Character("Unit", Vector3(3, 0, 10), 2, [&](AI& a) {
        // The character gets two children, this one and the bar, and the bar holds a frame with
        // the fill inside. Only the innermost object has an Image, and the test checks that
        // exactly this one is picked.
        GameObject::Create("Marker")->transform()->SetParent(a.transform(), false);
        GameObject* bar = GameObject::Create("Life Bar");
        bar->transform()->SetParent(a.transform(), false);
        GameObject* frame = GameObject::Create("Frame");
        frame->transform()->SetParent(bar->transform(), false);
        GameObject* inner = GameObject::Create("Fill");
        inner->transform()->SetParent(frame->transform(), false);
        fill = inner->AddComponent<Image>();
        c.kind(a);
    });
    // Hit points are reset at every enable and taken as the full life a second later; set them after.
    Seconds(1.2f);
    ai->GetComponent<CharacterDamage>()->hitPoints = 100.0f;
    // Differs from the fixed full life of each zombie kind in the table, so a kind that wrongly
    // used it would give a different fill.
    ai->GetComponent<CharacterDamage>()->initialHitPoints = 400.0f;
    // Gives the tick time to run again and write the new fill.
    Seconds(0.5f);
    EXPECT_EQ(ai->lifebarfinish.get(), fill);
    EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-4f);
}

// Kinds outside the zombie family divide by the initial 400, giving 0.25. The zombie kinds have
// fixed full lives: 200 plain, 3000 tyrant, 1000 infernal, 2000 watcher, 500 defence and 300
// defence with katana. The last one shows that katana takes precedence over defensezombie.
INSTANTIATE_TEST_SUITE_P(
    Npc, LifeBarFill,
    ::testing::Values(FillCase{"Plain", [](AI&) {}, 0.25f},
                      FillCase{"Vehicle", [](AI& a) { a.vehicle = true; }, 0.25f},
                      FillCase{"Zombie", [](AI& a) { a.zombie = true; }, 0.5f},
                      FillCase{"Tyrant", [](AI& a) { a.zombie = a.tyrant = true; }, 100.0f / 3000.0f},
                      FillCase{"Infernal", [](AI& a) { a.zombie = a.infernal = true; }, 0.1f},
                      FillCase{"Watcher", [](AI& a) { a.zombie = a.watcher = true; }, 0.05f},
                      FillCase{"DefenceZombie", [](AI& a) { a.zombie = a.defensezombie = true; }, 0.2f},
                      FillCase{"KatanaDefence", [](AI& a) { a.zombie = a.defensezombie = a.katana = true; },
                               1.0f / 3.0f},
                      FillCase{"Soldier", [](AI& a) { a.soldier = true; }, 0.25f},
                      FillCase{"ArmouredPolice", [](AI& a) { a.swatarmor = true; }, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

// However many grannies come, the count stops at 5 and the counter shows it.
TEST_F(NpcRig, GrannyCountStopsAtFive) {
    BuildWorld(false);
    GameObject* counter = GameObject::Create("Granny Counter");
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(counter->transform(), false);
    Text* text = label->AddComponent<Text>();
    // Starts hidden, so that finding it active later proves the grannies switched it on.
    counter->SetActive(false);
    hub->grannys = counter;
    // Seven is two more than the limit, so a count that kept growing would end at 7.
    for (int i = 0; i < 7; ++i)
        Character("Granny", Vector3(3.0f + i, 0, 10), 2, [](AI& a) { a.granny = true; });
    EXPECT_EQ(KeyValueStore::GetInt("Grannynumber"), 5);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(text->text, "x5");
}

// While the player is in the water the characters go to the shore point; out of the water, they start over.
TEST_F(NpcRig, WaterRetreatAndReturn) {
    BuildWorld();
    AI* zombie = Character(
        "Zombie", Vector3(5, 0, 12), 2, [](AI& a) { a.walkSpeed = 2.0f; }, kFacingPlayer);
    Seconds(3.0f);
    // No frame passes between this and the next line, so the characters see the flag and the shore
    // point together.
    hub->waterstay = true;
    hub->gotowater = Vector3(-15, 0, 15);
    // The shore point is about 20 from where the character started, roughly 10 s at a walk speed
    // of 2.
    Seconds(16.0f);
    EXPECT_TRUE(zombie->gotobool);
    EXPECT_LT(Flat(zombie->transform()->position(), hub->gotowater), 2.0f * zombie->pickNextDestDist);
    // Saved because a fresh life stamps a later spawn time; the flag alone would not tell a
    // restart from a retreat that simply ended.
    const float before = zombie->spawnTime;
    hub->waterstay = false;
    Seconds(5.5f);
    EXPECT_FALSE(zombie->gotobool);
    EXPECT_GT(zombie->spawnTime, before) << "the loops started over";
}

// Each row combines a kind of character with the player's police state and says whether the tick
// takes the character out of the world.
struct RemovalCase {
    const char* name;
    std::function<void(AI&)> kind;
    float distance;
    float policefloat;
    // The crowd rule begins at 5: with 4 a far soldier stays, with 5 it goes.
    int policeman;
    bool deadallcops;
    bool removed;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.name;
}

class PoliceRemoval : public NpcRig, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(PoliceRemoval, TickTakesPoliceAndOrderAway) {
    const RemovalCase& c = GetParam();
    BuildWorld(false);
    hub->policefloat = c.policefloat;
    hub->policeman = c.policeman;
    hub->deadallcops = c.deadallcops;
    AI* ai = Character("Unit", Vector3(3, 0, c.distance), 3, c.kind);
    Seconds(1.5f);
    // The pointer is merely looked up in the list. A removed character may no longer exist, so the
    // test reads none of its fields.
    EXPECT_EQ(Listed(ai), !c.removed);
}

// Without a wanted level police and plain vehicles go, but an order car stays. A crowd of police
// removes a soldier far away and spares one nearby, while deadallcops removes police and soldiers
// even when near. The zombie faces all these conditions at once and stays, so the rules do not
// spill over to other kinds.
INSTANTIATE_TEST_SUITE_P(
    Npc, PoliceRemoval,
    ::testing::Values(
        RemovalCase{"PoliceWithoutWantedLevel", [](AI& a) { a.swat = true; }, 20, 0.0f, 0, false, true},
        RemovalCase{"PoliceWhileWanted", [](AI& a) { a.swat = true; }, 20, 0.5f, 0, false, false},
        RemovalCase{"PoliceCarWithoutWantedLevel", [](AI& a) { a.vehicle = true; }, 20, 0.0f, 0, false, true},
        RemovalCase{"OrderCarStaysWithoutWantedLevel", [](AI& a) { a.vehicle = a.ordercar = true; }, 20, 0.0f,
                    0, false, false},
        RemovalCase{"FarSoldierWhilePoliceCrowd", [](AI& a) { a.soldier = true; }, 120, 0.5f, 5, false, true},
        RemovalCase{"NearSoldierWhilePoliceCrowd", [](AI& a) { a.soldier = true; }, 20, 0.5f, 5, false,
                    false},
        RemovalCase{"FarSoldierFewPolice", [](AI& a) { a.soldier = true; }, 120, 0.5f, 4, false, false},
        RemovalCase{"SoldierWhenAllCopsGo", [](AI& a) { a.soldier = true; }, 20, 0.5f, 0, true, true},
        RemovalCase{"PoliceWhenAllCopsGo", [](AI& a) { a.swat = true; }, 20, 0.5f, 0, true, true},
        RemovalCase{"ZombieStays", [](AI& a) { a.zombie = true; }, 20, 0.0f, 9, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the ally's commands ----

TEST_F(NpcRig, AllyFollowsOnCommandAndStaysOnTheNext) {
    BuildWorld();
    AI* ally = Character(
        "Ally", Vector3(0, 0, 12), 1, [](AI& ai) { ai.followOnUse = true; }, kFacingPlayer);
    Seconds(1.5f);
    ally->CommandNPC();
    EXPECT_TRUE(ally->followPlayer);
    Seconds(12.0f);
    EXPECT_LT(Flat(ally->transform()->position(), player->transform()->position()),
              2.0f * ally->pickNextDestDist);

    ally->CommandNPC();
    EXPECT_FALSE(ally->followPlayer);
    // Taken right after the second command, as the place the ally should hold from now on.
    const Vector3 stay = ally->transform()->position();
    body->isKinematic = true;
    // Some 14 from the origin, where the ally had followed the player to; an ally that still
    // followed would leave its place clearly within 10 s.
    player->transform()->SetPosition(Vector3(10, 1, -10));
    Seconds(10.0f);
    EXPECT_LT(Flat(ally->transform()->position(), stay), ally->pickNextDestDist);
}

TEST_F(NpcRig, CommandsWithinHalfASecondDoNotToggle) {
    BuildWorld(false);
    AI* ally = Character("Ally", Vector3(0, 0, 5), 1, [](AI& ai) { ai.followOnUse = true; });
    // Longer than the half second between commands, so the first one is sure to count.
    Seconds(0.6f);
    ally->SendMessage("CommandNPC");  // as the player's use action calls it
    EXPECT_TRUE(ally->followPlayer);
    Seconds(0.3f);
    ally->CommandNPC();
    EXPECT_TRUE(ally->followPlayer) << "the second command came too soon";
    // Now 0.6 s after the accepted command but 0.3 s after the refused one. The toggle works, so a
    // refused command must not restart the waiting time.
    Seconds(0.3f);
    ally->CommandNPC();
    EXPECT_FALSE(ally->followPlayer);
}

// Every command counts toward the joke, also the quick ones that do not toggle following.
TEST_F(NpcRig, ThirtyFourQuickCommandsPlayTheJokeOnTheLast) {
    BuildWorld(false);
    AudioClip* joke = Clip("joke");
    AI* ally = Character("Ally", Vector3(0, 0, 5), 1, [&](AI& ai) {
        ai.followOnUse = true;
        ai.jokeFx = joke;
    });
    Seconds(1.0f);
    // Compared with the value before the commands and not with 0, so the test does not rely on
    // what the field starts at.
    const float before = ally->jokePlaying;
    // At 0.2 s apart most of these come too soon to toggle following, yet they have to count.
    for (int i = 1; i <= 33; ++i) {
        ally->CommandNPC();
        Seconds(0.2f);
    }
    EXPECT_FLOAT_EQ(ally->jokePlaying, before) << "33 commands are not enough";
    ally->CommandNPC();
    // No time passes between the command and this check, so the start time must equal the current
    // time.
    EXPECT_FLOAT_EQ(ally->jokePlaying, Time::time());
    EXPECT_EQ(ally->jokeCount, 0);
}

// ---- patrol route ----

struct RouteCase {
    const char* name;
    int points;
    std::vector<int> walk;  // indices picked one after another, starting from waypoint 0
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class Route : public NpcRig, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Route, PingPong) {
    const RouteCase& c = GetParam();
    BuildWorld(false);
    GameObject* group = GameObject::Create("Route");
    auto* route = group->AddComponent<WaypointGroup>();
    for (int i = 0; i < c.points; ++i) {
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetParent(group->transform(), false);
        point->transform()->SetLocalPosition(Vector3(static_cast<float>(i) * 5.0f, 0, 0));
    }
    AI* ai = Character("Guard", Vector3(0, 0, 20), 2, [&](AI& a) { a.waypointGroup = route; });
    // The test does not fill wayPoints itself; the group needs this frame to collect its child
    // points.
    Frames(1);
    // Stops the test here if the points are missing, since taking element 0 of an empty vector
    // would be undefined.
    ASSERT_EQ(static_cast<int>(route->wayPoints.size()), c.points);
    Transform* at = route->wayPoints[0];
    int index = 0;
    for (int expected : c.walk) {
        at = ai->PickNextWaypoint(at, index);
        // Turns the returned waypoint back into its index, which the next call needs. A waypoint
        // from outside the route would give the size of the list and fail the comparison.
        index =
            static_cast<int>(std::find(route->wayPoints.begin(), route->wayPoints.end(), Ref<Transform>(at)) -
                             route->wayPoints.begin());
        EXPECT_EQ(index, expected);
    }
}

// A single point leads to itself, and two points alternate. With four points the ends are not
// repeated: after 3 comes 2 and after 0 comes 1, which shows the turn at both ends.
INSTANTIATE_TEST_SUITE_P(Npc, Route,
                         ::testing::Values(RouteCase{"OnePoint", 1, {0, 0, 0}},
                                           RouteCase{"TwoPointsAlternate", 2, {1, 0, 1, 0, 1}},
                                           RouteCase{
                                               "FourPointsTurnAtBothEnds", 4, {1, 2, 3, 2, 1, 0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene-placed guard on a route of one waypoint walks to it, stops and watches there.
TEST_F(NpcRig, GuardOnAOnePointRouteStopsThere) {
    BuildWorld();
    GameObject* group = GameObject::Create("Route");
    auto* route = group->AddComponent<WaypointGroup>();
    GameObject* point = GameObject::Create("Post");
    point->transform()->SetParent(group->transform(), false);
    point->transform()->SetLocalPosition(Vector3(10, 0, 20));
    // On the side that does not attack, so the player at the origin cannot draw the guard away
    // from its route.
    AI* guard = Character("Guard", Vector3(0, 0, 20), 1, [&](AI& a) { a.waypointGroup = route; });
    // The post is 10 away, about 10 s at the default walk speed of 1; the rest of the time would
    // reveal a guard that does not stay.
    Seconds(25.0f);
    EXPECT_LT(Flat(guard->transform()->position(), Vector3(10, 0, 20)), guard->pickNextDestDist);
    EXPECT_LT(Flat(guard->startPosition, Vector3(10, 0, 20)), 1e-3f) << "the post is its new home";
}

}  // namespace
