/*
 * Hits characters whose behaviour is switched off and checks what changes on them, on the player's
 * counters, in the stored settings and in the mission. A typical test stores the mode keys it
 * needs, builds the world, spawns its characters, lets one frame pass and only then deals damage.
 * Table tests run one body over many rows, each row naming a kind by a function that sets flags on
 * the behaviour. Tests about delays step the clock to just before and just after each limit, so
 * the steps in one test add up and cannot be changed singly.
 */
#include "game/npc/CharacterDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/npc/CharacterRigTesting.h"
#include "game/npc/LeanColliderDamage.h"
#include "game/weapons/WeaponEffects.h"

namespace {

using Kind = std::function<void(AI&)>;

// One row of the single-hit table. The test passes the player flag as the opposite of `explosion`,
// so a row is either a player's shot or a blast, never both.
struct DamageCase {
    const char* name;
    // Called by the rig while the character's object is still inactive, so the flags are in place
    // before its first enable.
    Kind kind;
    float damage;
    bool explosion;
    bool throughPart;
    bool survival;
    float after;  // hit points after one hit, starting from 600
};

// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace; without
// it a failing row is printed as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface supplies GetParam, which lets a fixture derived from the rig serve TEST_P.
class DamageTable : public CharacterRig, public ::testing::WithParamInterface<DamageCase> {};

// Police and zombies take an explosion 101 times over, grannies only count in survival, and a body part
// passes its damage on whatever its multiplier says.
TEST_P(DamageTable, HitPointsAfterOneHit) {
    const DamageCase& c = GetParam();
    // Stored before the world is built, so anything that reads the mode during set-up already
    // finds it.
    if (c.survival) KeyValueStore::SetInt("SurvivalMode", 1);
    BuildWorld();
    CharacterDamage* character = Character(c.kind, 600.0f);
    Frames(1);
    const Vector3 from = camera->transform()->position();
    if (c.throughPart) {
        LocationDamage* part = Part(character);
        // A multiplier that was applied would show at once: a shot of 10 through the part would
        // leave 600 - 40 = 560 instead of the expected 590.
        part->damageMultiplier = 4.0f;
        part->ApplyDamage(c.damage, Vector3::forward, from, nullptr, !c.explosion, c.explosion);
    } else {
        character->ApplyDamage(c.damage, Vector3::forward, from, nullptr, !c.explosion, c.explosion);
    }
    EXPECT_FLOAT_EQ(character->hitPoints, c.after);
}

// A blast of 5 on a zombie or officer takes 5 x 101 = 505 and leaves 95, while another kind loses
// the plain 5 and keeps 595. A granny in survival loses 1 per hit whatever the damage, so the shot
// of 10 and the blast of 5 both leave 599. The row names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Characters, DamageTable,
    ::testing::Values(
        DamageCase{"ZombieShot", [](AI& a) { a.zombie = true; }, 10, false, false, false, 590},
        DamageCase{"ZombieExplosion", [](AI& a) { a.zombie = true; }, 5, true, false, false, 95},
        DamageCase{"PoliceExplosion", [](AI& a) { a.swat = true; }, 5, true, false, false, 95},
        DamageCase{"OtherKindExplosion", [](AI& a) { a.robot = true; }, 5, true, false, false, 595},
        DamageCase{"OtherKindShot", [](AI&) {}, 10, false, false, false, 590},
        DamageCase{"GrannyOutsideSurvival", [](AI& a) { a.granny = true; }, 10, false, false, false, 600},
        DamageCase{"GrannyInSurvival", [](AI& a) { a.granny = true; }, 10, false, false, true, 599},
        DamageCase{"GrannyInSurvivalExplosion", [](AI& a) { a.granny = true; }, 5, true, false, true, 599},
        DamageCase{"PartPassesDamageUnchanged", [](AI&) {}, 10, false, true, false, 590},
        DamageCase{"ZombiePartExplosion", [](AI& a) { a.zombie = true; }, 5, true, true, false, 95},
        DamageCase{"PolicePartShot", [](AI& a) { a.swat = true; }, 10, false, true, false, 590}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixture for the scenarios that need their own sequence of steps; GoogleTest builds a fresh one
// for each test.
class CharacterTest : public CharacterRig {};

// Pins the edge of death: 50 - 49 leaves 1 and the character lives, and one more point brings it
// to 0, which already counts as dead. The live counter moves with the death and not with the first
// hit.
TEST_F(CharacterTest, DiesAtExactlyZero) {
    BuildWorld();
    // Set after the world is built, because the player that holds the counter exists only from
    // then on.
    hub->zombieglobal = 3;
    // A dog never falls, so the second hit is not lost in a fall.
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = a.dogzombie = true; }, 50.0f);
    Frames(1);
    Shoot(zombie, 49.0f);
    EXPECT_FLOAT_EQ(zombie->hitPoints, 1.0f);
    EXPECT_FALSE(zombie->deadnpc);
    EXPECT_EQ(hub->zombieglobal, 3);
    Shoot(zombie, 1.0f);
    EXPECT_LE(zombie->hitPoints, 0.0f);
    EXPECT_TRUE(zombie->deadnpc);
    EXPECT_EQ(hub->zombieglobal, 2);
}

// A hit on a character already dead changes nothing: no damage, counter, bonus, spawn request or bookkeeping.
TEST_F(CharacterTest, HitOnDeadCharacterChangesNothing) {
    BuildWorld();
    hub->zombieglobal = 3;
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 100.0f);
    Frames(1);
    Shoot(zombie, 150.0f);
    // The rest compares hits on a dead character, so the test stops here if the first hit did not
    // kill.
    ASSERT_TRUE(zombie->deadnpc);
    // The baseline is read after the killing hit, since that hit itself changes the counter, the
    // bonus and the spawn request.
    const float hp = zombie->hitPoints;
    const int counter = hub->zombieglobal;
    const int bonuses = hub->timeshot;
    const int requests = hub->spawndelayint;
    const float attacked = zombie->AIComponent->attackedTime;
    // The clock has to move, or a second stamp of `attackedTime` could equal the first and go
    // unnoticed. The pause stays under 1 s because the shown bonus and the spawn request run out
    // after that and would change the baseline by themselves.
    Seconds(0.5f);
    Shoot(zombie, 150.0f);
    // The second route in, through the body part and as a blast. It comes from the opposite
    // direction, so a rewritten `attackDir2` would read back instead of forward.
    Part(zombie)->ApplyDamage(150.0f, Vector3::back, Vector3::zero, nullptr, false, true);
    EXPECT_FLOAT_EQ(zombie->hitPoints, hp);
    EXPECT_EQ(hub->zombieglobal, counter);
    EXPECT_EQ(hub->timeshot, bonuses);
    EXPECT_EQ(hub->spawndelayint, requests);
    EXPECT_FLOAT_EQ(zombie->AIComponent->attackedTime, attacked);
    EXPECT_EQ(zombie->attackDir2, Vector3::forward) << "the last hit's direction stays the killing one";
}

// One row of the kill bonus table. The player and explosion flags are independent here, so a row
// with both off stands for a kill by someone else.
struct BonusCase {
    const char* name;
    Kind kind;
    float initial;
    bool byPlayer, byExplosion, levelOver;
    // The test takes money of 0 as the sign of an unpaid row and then skips the checks of the
    // bonus display.
    int money, seconds;  // 0, 0: no bonus
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.name;
}

class BonusTable : public CharacterRig, public ::testing::WithParamInterface<BonusCase> {};

// Zombies and order cars killed by the player or a blast pay a tenth of their hit points in money and a
// hundredth in seconds, halves rounded to even; other kinds and other killers pay nothing.
TEST_P(BonusTable, KillBonus) {
    const BonusCase& c = GetParam();
    if (c.levelOver) KeyValueStore::SetInt("EndLevel", 1);
    BuildWorld();
    // Non-zero starting amounts show that the bonus is added and not assigned: 250 hit points turn
    // 1000 into 1025 and 100 s into 102 s.
    missions->money = 1000;
    missions->timemission = 100.0f;
    CharacterDamage* character = Character(c.kind, c.initial);
    Frames(1);
    // Damage equal to the full hit points kills in one hit. The blast row still expects 15 for 150
    // hit points although a zombie takes blasts 101 times over, so the bonus follows the initial
    // hit points and not the damage taken.
    character->ApplyDamage(c.initial, Vector3::forward, Vector3::zero, nullptr, c.byPlayer, c.byExplosion);
    ASSERT_LE(character->hitPoints, 0.0f);
    const bool paid = c.money != 0;
    EXPECT_EQ(hub->timeshot, paid ? 1 : 0);
    EXPECT_EQ(missions->money, 1000 + c.money);
    EXPECT_FLOAT_EQ(missions->timemission, 100.0f + static_cast<float>(c.seconds));
    if (paid) {
        EXPECT_EQ(hub->timemoney, c.money);
        EXPECT_EQ(hub->timeseconds, c.seconds);
        EXPECT_TRUE(hub->moneytimeon);
        // Just past the second for which the bonus is shown; by then the shot count must be back
        // at 0 too.
        Seconds(1.1f);
        EXPECT_FALSE(hub->moneytimeon) << "the bonus shows for 1 s";
        EXPECT_EQ(hub->timeshot, 0);
    }
}

// The seconds tell the rounding rules apart: 250 / 100 = 2.5 gives 2, where rounding up would give
// 3, and 350 / 100 = 3.5 gives 4, where cutting off would give 3. The row of 150 gives 1.5 and
// again 2.
INSTANTIATE_TEST_SUITE_P(
    Characters, BonusTable,
    ::testing::Values(
        BonusCase{"Zombie250ByPlayer", [](AI& a) { a.zombie = true; }, 250, true, false, false, 25, 2},
        BonusCase{"Zombie350ByPlayer", [](AI& a) { a.zombie = true; }, 350, true, false, false, 35, 4},
        BonusCase{"Zombie150ByExplosion", [](AI& a) { a.zombie = true; }, 150, false, true, false, 15, 2},
        BonusCase{"OrderCarByExplosion", [](AI& a) { a.ordercar = true; }, 250, false, true, false, 25, 2},
        BonusCase{"ZombieByAnotherCharacter", [](AI& a) { a.zombie = true; }, 250, false, false, false, 0, 0},
        BonusCase{"PoliceByPlayer", [](AI& a) { a.swat = true; }, 250, true, false, false, 0, 0},
        BonusCase{"RobotByPlayer", [](AI& a) { a.robot = true; }, 250, true, false, false, 0, 0},
        BonusCase{"ZombieAfterTheLevelEnded", [](AI& a) { a.zombie = true; }, 250, true, false, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using Counter = int FPSPlayer::*;
// The table test looks at each counter in this list, so a death that lowers a wrong one fails as
// well. A counter left out of the list is not watched. Failure messages give the zero-based place
// in this list: counter 3 is `infernaldog`.
const std::vector<Counter> kAllCounters{
    &FPSPlayer::zombieglobal,    &FPSPlayer::eyes,           &FPSPlayer::watchernumber,
    &FPSPlayer::infernaldog,     &FPSPlayer::infernalnumber, &FPSPlayer::ripper,
    &FPSPlayer::rippernumber,    &FPSPlayer::dogzombie,      &FPSPlayer::destroyer,
    &FPSPlayer::destroyernumber, &FPSPlayer::rock,           &FPSPlayer::rocknumber,
    &FPSPlayer::assassin,        &FPSPlayer::assassinnumber, &FPSPlayer::zombienormal,
    &FPSPlayer::soldier,         &FPSPlayer::policeman,      &FPSPlayer::ordercar,
    &FPSPlayer::ordercarARMOR};

struct CounterCase {
    const char* name;
    Kind kind;
    // The counters expected to drop by one; those not named must stay put, and an empty list means
    // the death is not counted anywhere.
    std::vector<Counter> lowered;
    bool survival = false;  // grannies lose their last point only in survival
};

void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterTable : public CharacterRig, public ::testing::WithParamInterface<CounterCase> {};

// A death lowers the live counters of its kind by one; the kind table counts only zombies and grannies.
TEST_P(CounterTable, DeathLowersItsKindsCounters) {
    const CounterCase& c = GetParam();
    if (c.survival) KeyValueStore::SetInt("SurvivalMode", 1);
    BuildWorld();
    // Starting at 5 tells one decrement from two: a counter lowered once reads 4, one lowered
    // twice reads 3.
    for (Counter k : kAllCounters) hub->*k = 5;
    // A granny loses only 1 point per hit, so she starts with 1 to die from the same single shot
    // that kills the others.
    CharacterDamage* character = Character(c.kind, c.survival ? 1.0f : 100.0f);
    Frames(1);
    Shoot(character, 100.0f);
    ASSERT_LE(character->hitPoints, 0.0f);
    for (size_t i = 0; i < kAllCounters.size(); ++i) {
        const bool lowered =
            std::find(c.lowered.begin(), c.lowered.end(), kAllCounters[i]) != c.lowered.end();
        EXPECT_EQ(hub->*kAllCounters[i], lowered ? 4 : 5) << "counter " << i;
    }
}

using P = FPSPlayer;
// Flags and counters do not share names: `horror` lowers the ripper pair, `katana` the destroyer
// pair, `fighterbool` the rock pair and `tyrantbool` the assassin pair. Three rows mark
// exceptions: a zombie that is also a soldier leaves `zombieglobal` alone, a watcher that is
// neither zombie nor granny lowers nothing, and an armoured order car lowers its own counter
// instead of `ordercar`.
INSTANTIATE_TEST_SUITE_P(
    Characters, CounterTable,
    ::testing::Values(
        CounterCase{"Zombie", [](AI& a) { a.zombie = true; }, {&P::zombieglobal}},
        CounterCase{"Watcher",
                    [](AI& a) { a.zombie = a.watcher = true; },
                    {&P::zombieglobal, &P::eyes, &P::watchernumber}},
        CounterCase{"Infernal",
                    [](AI& a) { a.zombie = a.infernal = true; },
                    {&P::zombieglobal, &P::infernaldog, &P::infernalnumber}},
        CounterCase{"Horror",
                    [](AI& a) { a.zombie = a.horror = true; },
                    {&P::zombieglobal, &P::ripper, &P::rippernumber}},
        CounterCase{"Dog", [](AI& a) { a.zombie = a.dog = true; }, {&P::zombieglobal, &P::dogzombie}},
        CounterCase{"Katana",
                    [](AI& a) { a.zombie = a.katana = true; },
                    {&P::zombieglobal, &P::destroyer, &P::destroyernumber}},
        CounterCase{"Fighter",
                    [](AI& a) { a.zombie = a.fighterbool = true; },
                    {&P::zombieglobal, &P::rock, &P::rocknumber}},
        CounterCase{"Tyrant",
                    [](AI& a) { a.zombie = a.tyrantbool = true; },
                    {&P::zombieglobal, &P::assassin, &P::assassinnumber}},
        CounterCase{"NormalZombie",
                    [](AI& a) { a.zombie = a.zombienormal = true; },
                    {&P::zombieglobal, &P::zombienormal}},
        CounterCase{"ZombieSoldier", [](AI& a) { a.zombie = a.soldier = true; }, {&P::soldier}},
        CounterCase{
            "GrannyWatcher", [](AI& a) { a.granny = a.watcher = true; }, {&P::eyes, &P::watchernumber}, true},
        CounterCase{"WatcherOfNoCountedKind", [](AI& a) { a.watcher = true; }, {}},
        CounterCase{"PoliceWithoutWantedLevel", [](AI& a) { a.swat = true; }, {&P::policeman}},
        CounterCase{"OrderCar", [](AI& a) { a.vehicle = a.ordercar = true; }, {&P::ordercar}},
        CounterCase{"ArmouredOrderCar",
                    [](AI& a) { a.vehicle = a.ordercar = a.ordercararmor = true; },
                    {&P::ordercarARMOR}}),
    [](const auto& info) { return std::string(info.param.name); });

// The table covers an officer's death with `police` off. With it on, 3 must still become 2; a
// result of 1 would mean that the death was counted twice.
TEST_F(CharacterTest, PoliceDeathWithWantedLevelLowersTheCountOnce) {
    BuildWorld();
    hub->police = true;
    hub->policeman = 3;
    CharacterDamage* officer = Character([](AI& a) { a.swat = true; }, 100.0f);
    Frames(1);
    Shoot(officer, 100.0f);
    EXPECT_EQ(hub->policeman, 2);
}

// Hits within a second flinch once; a tyrant flinches at most once in two seconds.
TEST_F(CharacterTest, FlinchCooldowns) {
    BuildWorld();
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 1000.0f);
    // Placed three units aside so that the two bodies do not overlap.
    CharacterDamage* tyrant =
        Character([](AI& a) { a.zombie = a.tyrant = true; }, 1000.0f, false, Vector3(3, 1, 10));
    Frames(1);
    Shoot(zombie, 1.0f);
    Shoot(tyrant, 1.0f);
    EXPECT_EQ(zombie->gshotint, 1);
    EXPECT_EQ(tyrant->gshotint, 1);
    Seconds(0.5f);
    Shoot(zombie, 1.0f);
    EXPECT_EQ(zombie->gshotint, 1) << "no second flinch within the second";
    // Now 1.2 s after the first hits. The zombie's second is over and its count is back at 0, so
    // the next shot flinches again.
    Seconds(0.7f);
    EXPECT_EQ(zombie->gshotint, 0);
    Shoot(zombie, 1.0f);
    Shoot(tyrant, 1.0f);
    EXPECT_EQ(zombie->gshotint, 1);
    // The tyrant's count has also gone back to 0, yet its hold of two seconds blocks a new flinch,
    // so it stays there.
    EXPECT_EQ(tyrant->gshotint, 0) << "the tyrant still holds";
    // Now 2.2 s after the tyrant's flinch but only 1 s after the hit it ignored, so the ignored
    // hit must not have renewed the hold.
    Seconds(1.0f);
    Shoot(tyrant, 1.0f);
    EXPECT_EQ(tyrant->gshotint, 1);
}

// A character turns on the player only from the hit after it fell below 65 %, never after an explosion.
TEST_F(CharacterTest, TurnsOnThePlayerBelowTwoThirds) {
    BuildWorld();
    CharacterDamage* c = Character({}, 100.0f);
    Frames(1);
    AI& ai = *c->AIComponent;
    Shoot(c, 40.0f);
    EXPECT_FALSE(ai.damaged) << "the hit points before the hit were full";
    // The blast names the camera as its source just as a shot does, so the missing reaction does
    // not come from a missing attacker.
    c->ApplyDamage(1.0f, Vector3::forward, Vector3::zero, camera->transform(), false, true);
    EXPECT_FALSE(ai.damaged) << "an explosion never turns it";
    Shoot(c, 1.0f);
    EXPECT_TRUE(ai.damaged);
    EXPECT_TRUE(ai.playerAttacked);
    // Shots name the camera as the attacker, but the character has to aim at the player's own
    // transform.
    EXPECT_EQ(ai.target.get(), player->transform());
    EXPECT_FLOAT_EQ(ai.targetEyeHeight, 0.25f * capsule->height);
}

// A shot of a faction-2 character does nothing to a zombie but counts on police.
TEST_F(CharacterTest, FactionTwoHurtsOnlyPoliceAndGrannies) {
    BuildWorld();
    CharacterDamage* shooter = Character([](AI& a) { a.factionNum = 2; }, 100.0f, false, Vector3(5, 1, 5));
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 100.0f);
    CharacterDamage* officer = Character([](AI& a) { a.swat = true; }, 100.0f, false, Vector3(-5, 1, 5));
    Frames(1);
    // The shooter is passed as the attacker with the player flag off, which leaves its transform
    // as the way to learn its faction.
    Transform* attacker = shooter->transform();
    zombie->ApplyDamage(10.0f, Vector3::forward, attacker->position(), attacker, false, false);
    officer->ApplyDamage(10.0f, Vector3::forward, attacker->position(), attacker, false, false);
    EXPECT_FLOAT_EQ(zombie->hitPoints, 100.0f);
    // The hit on the zombie is dropped before any bookkeeping, so not even the time of the attack
    // is recorded.
    EXPECT_FLOAT_EQ(zombie->AIComponent->attackedTime, 0.0f);
    EXPECT_FLOAT_EQ(officer->hitPoints, 90.0f);
}

// One kill is one spawn request: the spawners top up for 0.2 s starting 1 s later.
TEST_F(CharacterTest, DeathOpensOneSpawnWindowASecondLater) {
    BuildWorld();
    CharacterDamage* first = Character([](AI& a) { a.zombie = true; }, 10.0f);
    CharacterDamage* second = Character([](AI& a) { a.zombie = true; }, 10.0f, false, Vector3(2, 1, 10));
    Frames(1);
    Shoot(first, 10.0f);
    Seconds(0.5f);
    Shoot(second, 10.0f);
    Seconds(0.9f);
    EXPECT_FALSE(hub->activespawner) << "a burst opens its window after the last request";
    Seconds(0.2f);
    EXPECT_TRUE(hub->activespawner);
    Seconds(0.2f);
    EXPECT_FALSE(hub->activespawner);
}

// The gore death far from the player leaves no living ghost: the character is dead and its body goes.
TEST_F(CharacterTest, GoreHitKillFarFromThePlayerRemovesTheBody) {
    KeyValueStore::SetInt("Blood", 1);
    BuildWorld();
    CharacterDamage* c = Character([](AI& a) { a.brian = true; }, 250.0f);
    Frames(1);
    // The part carries its own flag besides the one on the behaviour, and both are set here as for
    // a real character of this kind.
    Part(c)->brian = true;
    Part(c)->hitbrian();
    // The gore hit takes 300 points: 250 - 300 = -50. A second one that counted would leave -350.
    EXPECT_FLOAT_EQ(c->hitPoints, -50.0f);
    EXPECT_TRUE(c->deadnpc);
    Part(c)->hitbrian();
    EXPECT_FLOAT_EQ(c->hitPoints, -50.0f) << "a second gore hit finds it dead";
    Seconds(1.6f);
    // The object is switched off and not destroyed, which is why the test can still read it
    // through the old pointer.
    EXPECT_FALSE(c->gameObject()->activeSelf());
}

TEST_F(CharacterTest, PartWithoutItsCharacterLogsAndDropsTheHit) {
    BuildWorld();
    GameObject* stray = GameObject::Create("Stray part");
    // `AIComponent` is left unset, so the part cannot find the character that should take the hit.
    auto* part = stray->AddComponent<LocationDamage>();
    // Has to exist before the hit, because it can only hold messages logged while it is alive.
    LogCapture capture;
    part->ApplyDamage(10.0f, Vector3::forward, Vector3::zero, nullptr, true, false);
    EXPECT_TRUE(capture.Contains("NPC body part hit without reference to its main AI script component"));
}

}  // namespace

namespace {

// One row of the score table. `mode` is used directly as the storage key, so it must match the
// key's spelling exactly.
struct ScoreCase {
    const char* name;
    const char* mode;  // "Assault" or "SurvivalMode"
    Kind kind;
    bool byPlayer;
    const char* scoreText;  // on the player's own pop-up, "" for none
    const char* allyText;   // on the allies' pop-up, "" for none
    int gold;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreTable : public CharacterRig, public ::testing::WithParamInterface<ScoreCase> {
  protected:
    // A pop-up shows its text on child 0 of its child 0.
    GameObject* PopUp(const char* name) {
        GameObject* popUp = GameObject::Create(name);
        GameObject* holder = GameObject::Create("Holder");
        holder->transform()->SetParent(popUp->transform(), false);
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetParent(holder->transform(), false);
        label->AddComponent<Text>();
        return popUp;
    }
    // Reads along the same path that PopUp builds; a pop-up without both levels of children would
    // break here.
    static std::string TextOf(GameObject* popUp) {
        return popUp->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Text>()->text;
    }
};

// The level modes score kills: assault only the allies' kills, survival every kill but a granny's, robots and
// aliens worth three times as much.
TEST_P(ScoreTable, LevelScores) {
    const ScoreCase& c = GetParam();
    KeyValueStore::SetInt(c.mode, 1);
    // A non-zero start shows that the reward is added to the stored gold and that building the
    // world leaves it alone.
    KeyValueStore::SetInt("GoldLevel", 100);
    BuildWorld();
    // The pop-ups are attached after the world is built, because the player that refers to them
    // does not exist earlier.
    hub->Score = PopUp("Score");
    hub->ScoreGranny = PopUp("ScoreGranny");
    // One hit point lets the same hit kill a granny, who loses only 1 per hit.
    CharacterDamage* character = Character(c.kind, 1.0f);
    Frames(1);
    character->ApplyDamage(10.0f, Vector3::forward, Vector3::zero, nullptr, c.byPlayer, false);
    ASSERT_LE(character->hitPoints, 0.0f);
    // Both pop-ups are checked in each row, so a score shown on the wrong one fails even when the
    // gold is right.
    EXPECT_EQ(TextOf(hub->Score.get()), c.scoreText);
    EXPECT_EQ(TextOf(hub->ScoreGranny.get()), c.allyText);
    EXPECT_EQ(KeyValueStore::GetInt("GoldLevel"), 100 + c.gold);
}

// An ally's kill in assault is worth 1, a plain kill in survival 25, and a robot or alien 3 x 25 =
// 75. Who killed decides only which pop-up shows the survival score; the gold is the same either
// way.
INSTANTIATE_TEST_SUITE_P(Characters, ScoreTable,
                         ::testing::Values(ScoreCase{"AssaultPlayersKillScoresNothing", "Assault",
                                                     [](AI& a) { a.zombie = true; }, true, "", "", 0},
                                           ScoreCase{"AssaultAllysKill", "Assault",
                                                     [](AI& a) { a.zombie = true; }, false, "", "+1 KILL", 1},
                                           ScoreCase{"SurvivalPlayersKill", "SurvivalMode",
                                                     [](AI& a) { a.zombie = true; }, true, "+25", "", 25},
                                           ScoreCase{"SurvivalRobotByPlayer", "SurvivalMode",
                                                     [](AI& a) { a.robot = true; }, true, "+75", "", 75},
                                           ScoreCase{"SurvivalAlienByAlly", "SurvivalMode",
                                                     [](AI& a) { a.alien = true; }, false, "", "+75", 75},
                                           ScoreCase{"SurvivalGrannyScoresNothing", "SurvivalMode",
                                                     [](AI& a) { a.granny = true; }, true, "", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, GrannyCountAndItsText) {
    KeyValueStore::SetInt("SurvivalMode", 1);
    BuildWorld();
    KeyValueStore::SetInt("Grannynumber", 3);  // after the player's start, which sets its own
    // The count is written to the text on the first child of this object, so the label has to be
    // its child 0.
    GameObject* grannys = GameObject::Create("Grannys");
    GameObject* label = GameObject::Create("Count");
    label->transform()->SetParent(grannys->transform(), false);
    label->AddComponent<Text>();
    hub->grannys = grannys;
    CharacterDamage* granny = Character([](AI& a) { a.granny = true; }, 1.0f);
    CharacterDamage* late = Character([](AI& a) { a.granny = true; }, 1.0f, false, Vector3(2, 1, 10));
    Frames(1);
    Shoot(granny, 1.0f);
    EXPECT_EQ(KeyValueStore::GetInt("Grannynumber"), 2);
    EXPECT_EQ(label->GetComponent<Text>()->text, "x2");
    // Set in the middle of the test with both grannies already alive, so the key must be read when
    // a granny dies and not just once at the start.
    KeyValueStore::SetInt("EndLevel", 1);
    Shoot(late, 1.0f);
    EXPECT_EQ(KeyValueStore::GetInt("Grannynumber"), 2) << "not after the level ended";
}

// One row of the gore table; `bursts` is the expected outcome, and the hidden character and the
// shown gore must both agree with it.
struct GoreCase {
    const char* name;
    int blood;
    Kind kind;
    bool explosion;
    bool bursts;
};

void PrintTo(const GoreCase& c, std::ostream* os) {
    *os << c.name;
}

class GoreTable : public CharacterRig, public ::testing::WithParamInterface<GoreCase> {};

// Near the player a character with a death voice killed by a blast bursts into gore when blood is on, unless
// it is a plain robot; with blood off nobody does.
TEST_P(GoreTable, GoreDeathNearThePlayer) {
    const GoreCase& c = GetParam();
    BuildWorld();
    KeyValueStore::SetInt("Blood", c.blood);  // the player's start switches blood on
    GameObject* gore = GameObject::Create("Gore");
    // Starts hidden, so finding it active afterwards proves that the burst switched it on.
    gore->SetActive(false);
    GameObject* fxObj = GameObject::Create("Effects");
    fxObj->SetActive(false);
    auto* fx = fxObj->AddComponent<WeaponEffects>();
    fx->explosiongore = gore;
    hub->WeaponEffectsComponent = fx;
    // Wraps the row's kind to add `nearplayer`. Capturing by reference is fine because the rig
    // calls the function before Character returns.
    CharacterDamage* character = Character(
        [&](AI& a) {
            c.kind(a);
            a.nearplayer = true;
        },
        10.0f);
    // The death voice is one of the conditions for a burst; the rig sets none.
    character->dieSound = Clip("voice");
    Frames(1);
    character->ApplyDamage(10.0f, Vector3::forward, Vector3::zero, nullptr, false, c.explosion);
    Seconds(0.2f);
    EXPECT_EQ(!character->gameObject()->activeSelf(), c.bursts);
    EXPECT_EQ(gore->activeSelf(), c.bursts);
    if (c.bursts) {
        // The rig's default place for a character. The gore object was never placed by the test,
        // so the burst must have moved it there.
        EXPECT_EQ(gore->transform()->position(), Vector3(0, 1, 10));
    }
}

// The last two rows differ in `alien` alone: a robot does not burst, and a robot that is also an
// alien does.
INSTANTIATE_TEST_SUITE_P(
    Characters, GoreTable,
    ::testing::Values(GoreCase{"ZombieBlast", 1, [](AI& a) { a.zombie = true; }, true, true},
                      GoreCase{"ZombieBlastWithoutBlood", 0, [](AI& a) { a.zombie = true; }, true, false},
                      GoreCase{"RobotBlast", 1, [](AI& a) { a.robot = true; }, true, false},
                      GoreCase{"AlienRobotBlast", 1, [](AI& a) { a.robot = a.alien = true; }, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The tick's removal of an officer pays nothing and lowers no zombie count, but still asks for a spawn.
TEST_F(CharacterTest, OfficerRemovalPaysNothingButAsksForASpawn) {
    BuildWorld();
    hub->policeman = 2;
    hub->zombieglobal = 4;
    CharacterDamage* officer = Character([](AI& a) { a.swat = true; }, 100.0f);
    Frames(1);
    // Called directly and without any hit, so no killer exists who could earn a bonus.
    officer->swatdead();
    EXPECT_LE(officer->hitPoints, 0.0f);
    EXPECT_EQ(hub->policeman, 1);
    EXPECT_EQ(hub->zombieglobal, 4);
    EXPECT_EQ(hub->timeshot, 0);
    EXPECT_EQ(hub->spawndelayint, 1);
    // The rig adds the removal switched off; enabling it is what starts the body's disappearance.
    EXPECT_TRUE(officer->GetComponent<RemoveBody>()->enabled());
}

// A dead body left in the character's place takes its pose, part by part, and its own removal.
TEST_F(CharacterTest, DeadBodyReplacementCopiesThePose) {
    BuildWorld();
    GameObject* bodyTemplate = GameObject::Create("Dead body");
    GameObject* part = GameObject::Create("Part");
    part->transform()->SetParent(bodyTemplate->transform(), false);
    // Switched off in the template, so a copy is removed only once the death has switched its
    // removal on.
    bodyTemplate->AddComponent<RemoveBody>()->SetEnabled(false);
    bodyTemplate->SetActive(false);
    CharacterDamage* c = Character({}, 10.0f);
    c->deadReplacement = bodyTemplate;
    c->removeBody = true;
    // Moves the rig's body part out of its default pose. The template's child has the same name
    // but lies at its parent's origin, so equal positions later mean that the pose was copied.
    c->transform()->GetChild(1)->SetLocalPosition(Vector3(0.2f, 0.5f, 0.1f));
    Frames(1);
    Shoot(c, 10.0f);
    // The checks below go through this reference, so the test stops here if no body was left.
    ASSERT_TRUE(c->dead);
    EXPECT_EQ(c->dead->position(), c->transform()->position());
    EXPECT_EQ(c->dead->Find("Part")->position(), c->transform()->GetChild(1)->position());
    // The character's removal reference must now point at the body's component, since the body is
    // what stays in the scene.
    EXPECT_EQ(c->RemoveBodyComponent.get(), c->dead->gameObject()->GetComponent<RemoveBody>());
    EXPECT_TRUE(c->RemoveBodyComponent->enabled());
}

}  // namespace

namespace {

TEST_F(CharacterTest, CharacterWithoutBehaviourWarnsAndIgnoresHits) {
    BuildWorld();
    // Created before the component is added, because the warning is logged at that moment and not
    // at the first hit.
    LogCapture capture;
    GameObject* go = GameObject::Create("Lone");
    auto* c = go->AddComponent<CharacterDamage>();
    EXPECT_TRUE(capture.Contains(LogSeverity::Warning, "no AI on 'Lone'"));
    c->hitPoints = 50.0f;
    Shoot(c, 10.0f);
    EXPECT_FLOAT_EQ(c->hitPoints, 50.0f);
}

}  // namespace

namespace {

// Below 65 % a zombie may fall: hits are lost for the first 1.3 s of the fall, then it lies still for 10 s
// and gets up or crawls for good.
TEST_F(CharacterTest, ZombieFallTimeline) {
    BuildWorld();
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 1000.0f);
    Frames(1);
    // 1000 - 400 = 600, which is below the limit of 650.
    Shoot(zombie, 400.0f);
    // Falling is random, so the loop shoots until it happens. Twenty misses in a row have a chance
    // of (3/11)^20, about 5 in a million million. It stops at the fall because later hits would be
    // lost.
    for (int i = 0; i < 20 && !zombie->fall; ++i) Shoot(zombie, 1.0f);
    ASSERT_TRUE(zombie->fall) << "eight chances in eleven per hit";
    ASSERT_TRUE(zombie->down);
    const float hp = zombie->hitPoints;
    Seconds(1.0f);
    Shoot(zombie, 50.0f);
    EXPECT_FLOAT_EQ(zombie->hitPoints, hp) << "lost in the fall";
    // 1.4 s into the fall: the 1.3 s are over, the zombie lies still and hits count again.
    Seconds(0.4f);
    EXPECT_FALSE(zombie->fall);
    EXPECT_TRUE(zombie->craw1);
    Shoot(zombie, 50.0f);
    EXPECT_FLOAT_EQ(zombie->hitPoints, hp - 50.0f);
    // 11.4 s after the fall began, just past 1.3 + 10 = 11.3 s, so the lying phase has ended.
    Seconds(10.0f);
    EXPECT_FALSE(zombie->craw1);
    Seconds(1.5f);
    EXPECT_FALSE(zombie->down) << "up again or crawling";
    EXPECT_TRUE(zombie->AIComponent->crawl) << "a fallen zombie never falls again";
}

// A defence zombie's block ignores hits for its 2 s, jumps aside and can block again after.
TEST_F(CharacterTest, DefenceZombieBlockTimeline) {
    BuildWorld();
    // The dog flag rules out an ordinary fall, so `fall` can only mean the block here. With 10000
    // hit points the shots of 1 stay far above 65 %.
    CharacterDamage* zombie =
        Character([](AI& a) { a.zombie = a.defensezombie = a.dogzombie = true; }, 10000.0f);
    Frames(1);
    const Vector3 start = zombie->transform()->position();
    // Sixty shots without a block have a chance of (80/101)^60, less than one in a million.
    for (int i = 0; i < 60 && !zombie->fall; ++i) Shoot(zombie, 1.0f);
    ASSERT_TRUE(zombie->fall) << "21 chances in 101 per hit";
    const float hp = zombie->hitPoints;
    // Still inside the 2 s of the block, and the jump aside has already happened.
    Seconds(1.8f);
    Shoot(zombie, 5.0f);
    EXPECT_FLOAT_EQ(zombie->hitPoints, hp);
    const float side = Vector3::Distance(zombie->transform()->position(), start);
    EXPECT_GE(side, 3.0f);
    EXPECT_LE(side, 5.0f);
    Seconds(0.3f);
    EXPECT_FALSE(zombie->fall);
    // A block must not leave the zombie marked as fallen, unlike a real fall, which sets `crawl`.
    EXPECT_FALSE(zombie->AIComponent->crawl);
    Shoot(zombie, 5.0f);
    EXPECT_LT(zombie->hitPoints, hp);
}

// Shots of characters that meet the player's lean collider hurt the player as any shot does: half on foot.
TEST_F(CharacterTest, LeanColliderPassesShotsToThePlayer) {
    BuildWorld();
    GameObject* lean = GameObject::Create("Lean Collider");
    auto* receiver = lean->AddComponent<LeanColliderDamage>();
    // The receiver looks up the player by itself, which needs a frame before the first hit.
    Frames(1);
    ASSERT_EQ(receiver->FPSPlayerComponent.get(), hub);
    const float before = hub->hitPoints;
    receiver->ApplyDamage(10.0f);
    EXPECT_FLOAT_EQ(hub->hitPoints, before - 5.0f);
}

}  // namespace
