/*
 * Drives the campaign director through simulated time and compares what it leaves in the store,
 * the hub, the radio and the win and loss panels. A typical test writes progress keys, calls
 * StartCampaign and moves the clock with Seconds; keys must be stored first, because the director
 * reads them as it starts. The tests then act as the rest of the game by setting hub counters and
 * flags or damaging cars, and let the director's routines react. Waits are chosen just before or
 * just after a routine's due time, so changing a delay in the director moves the expected results
 * here. Tables cover the rules that depend on mission type, running number, infestation or
 * language.
 */
#include "game/campaign/Missions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "game/campaign/CampaignRigTesting.h"

namespace {

using Keys = std::string_view;

// ---- scene start: new campaigns and the reload ----

struct StoredCase {
    const char* name;
    // Keys written before the director starts. An empty list is a fresh store, and a key left out
    // shows which default the director falls back to.
    std::vector<std::pair<Keys, int>> stored;
    // Selects the expected money and first aid: 5500 and 1 for a renewed campaign, the untouched
    // 777 and 0 for a continued one.
    bool newCampaign;
    // From here on the fields hold the values expected after normalising, which may differ from
    // what the row stored.
    int mission;
    int realmission;
    int posmission1;
    int extranpc;
    int infested;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of its raw bytes. It has to stay in the namespace of the struct for that lookup to work.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

// The rig is already a complete fixture, so only the parameter interface is mixed in;
// TestWithParam would bring in a second test base.
class StoredProgress : public CampaignRig, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredProgress, StartReadsOrRenewsAndNormalisesTheCampaign) {
    const StoredCase& c = GetParam();
    // A marker amount that differs from the 5500 of a new campaign, so a renewal that should not
    // have happened shows up as changed money.
    Store(StoreKeys::kMoney, 777);
    for (const auto& [key, value] : c.stored) Store(key, value);
    StartCampaign();
    EXPECT_EQ(missions->mission, c.mission);
    EXPECT_EQ(missions->realmission, c.realmission);
    EXPECT_EQ(missions->posmission1, c.posmission1);
    EXPECT_EQ(missions->extranpc, c.extranpc);
    EXPECT_EQ(missions->infested, c.infested);
    EXPECT_EQ(Stored(StoreKeys::kMission), c.mission) << "the normalised type is written back";
    EXPECT_EQ(missions->money, c.newCampaign ? 5500 : 777);
    EXPECT_EQ(Stored(StoreKeys::kFirstAid), c.newCampaign ? 1 : 0);
}

// A campaign continues only if both type and number are positive; the first four rows each break
// that and restart at 1. An unusable type is derived from the number: type 7 at number 12 becomes
// 2, the remainder of 12 by 5, and so does type 5 at 12. Start point 9 falls back to 0, as does
// -2; extranpc 0 is raised to 1 and infested -5 to 0. The running campaign keeps all its values.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredProgress,
    ::testing::Values(
        StoredCase{"FreshStore", {}, true, 1, 1, 0, 1, 1},
        StoredCase{"TypeWithoutNumber", {{StoreKeys::kMission, 3}}, true, 1, 1, 0, 1, 1},
        StoredCase{"NumberWithoutType", {{StoreKeys::kRealMission, 12}}, true, 1, 1, 0, 1, 1},
        StoredCase{
            "NegativeType", {{StoreKeys::kMission, -3}, {StoreKeys::kRealMission, 4}}, true, 1, 1, 0, 1, 1},
        StoredCase{"RunningCampaign",
                   {{StoreKeys::kMission, 3},
                    {StoreKeys::kRealMission, 8},
                    {StoreKeys::kPosForMission1, 4},
                    {StoreKeys::kExtraNpc, 2},
                    {StoreKeys::kInfested, 8}},
                   false,
                   3,
                   8,
                   4,
                   2,
                   8},
        StoredCase{"TypeAboveFiveFollowsTheNumber",
                   {{StoreKeys::kMission, 7}, {StoreKeys::kRealMission, 12}, {StoreKeys::kExtraNpc, 1}},
                   false,
                   2,
                   12,
                   0,
                   1,
                   0},
        StoredCase{"OutbreakAtANumberThatReleasesNothing",
                   {{StoreKeys::kMission, 5}, {StoreKeys::kRealMission, 12}, {StoreKeys::kExtraNpc, 1}},
                   false,
                   2,
                   12,
                   0,
                   1,
                   0},
        StoredCase{"StartPointOutOfRange",
                   {{StoreKeys::kMission, 1}, {StoreKeys::kRealMission, 6}, {StoreKeys::kPosForMission1, 9}},
                   false,
                   1,
                   6,
                   0,
                   1,
                   0},
        StoredCase{"NegativeCounters",
                   {{StoreKeys::kMission, 2},
                    {StoreKeys::kRealMission, 7},
                    {StoreKeys::kPosForMission1, -2},
                    {StoreKeys::kExtraNpc, 0},
                    {StoreKeys::kInfested, -5}},
                   false,
                   2,
                   7,
                   0,
                   1,
                   0}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// Reserve and magazine are saved as one total, then loaded back as reserve with an empty magazine.
// For the shotgun 15 + 6 gives 21 in ammo and 0 in bulletsLeft; leaving the 6 rounds in the
// magazine would count them twice at the next save.
TEST_F(CampaignRig, ANewCampaignSavesTheDefaultsWithTheLoadedMagazinesAndThenEmptiesThem) {
    StartCampaign();
    EXPECT_EQ(Stored(StoreKeys::kShotgunAmmo), 15 + 6);
    EXPECT_EQ(Stored(StoreKeys::kMP5Ammo), 50 + 30);
    EXPECT_EQ(Stored(StoreKeys::kAK47Ammo), 30);
    EXPECT_EQ(Stored(StoreKeys::kM4Ammo), 40);
    EXPECT_EQ(Stored(StoreKeys::kSniperAmmo), 5);
    EXPECT_EQ(Stored(StoreKeys::kGrenadeAmmo), 5);
    EXPECT_EQ(Stored(StoreKeys::kOutbreak), 1);
    auto* shotgun = dino->Shotgun->GetComponent<WeaponBehavior>();
    EXPECT_EQ(shotgun->ammo, 21);
    EXPECT_EQ(shotgun->bulletsLeft, 0);
}

// The lower bound of 0 applies to the firearms here: the shotgun's -4 becomes 0 while the grenades
// keep -4. The 120 rounds of the MP5 pass through unchanged, so no upper bound cuts in at that
// amount.
TEST_F(CampaignRig, TheReloadClampsFirearmsButNotGrenadesAndLoadsOwnedCars) {
    Campaign(1, 6);
    Store(StoreKeys::kShotgunAmmo, -4);
    Store(StoreKeys::kGrenadeAmmo, -4);
    Store(StoreKeys::kMP5Ammo, 120);
    Store(StoreKeys::kSportCar, 1);
    StartCampaign();
    EXPECT_EQ(dino->Shotgun->GetComponent<WeaponBehavior>()->ammo, 0);
    EXPECT_EQ(dino->FragGrenade->GetComponent<WeaponBehavior>()->ammo, -4);
    EXPECT_EQ(dino->MP5->GetComponent<WeaponBehavior>()->ammo, 120);
    EXPECT_EQ(dino->MP5->GetComponent<WeaponBehavior>()->bulletsLeft, 0);
    EXPECT_EQ(hub->sportcar, 1);
}

// A car key alone does not make a running campaign, so the number restarts at 1. The car must
// still reach the hub, which means that renewing the campaign may not skip the loading of owned
// cars.
TEST_F(CampaignRig, TheCarCountersAreLoadedOnANewCampaignToo) {
    Store(StoreKeys::kHummerCar, 1);
    StartCampaign();
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 1);
    EXPECT_EQ(hub->hummercar, 1);
}

// No time is advanced after the start, so the pause must already be computed by then. It is 100
// minus the infestation in percent: infested 1 is 0.1 %, which leaves 99.9. If the burst loop
// started before the heads-up loop, it would read the initial 0.
TEST_F(CampaignRig, TheFirstBurstSeesThePauseTheHeadsUpLoopComputed) {
    StartCampaign();
    EXPECT_FLOAT_EQ(missions->infesteddelay, 99.9f);
    EXPECT_FLOAT_EQ(missions->timemission, 350.0f) << "the first mission's introduction runs";
}

// ---- the cycle ----

TEST_F(CampaignRig, ANewCampaignPlaysTheIntroductionBeforeTheFirstTruck) {
    // An ordinary mission is prepared 3 s after the start; the introduction puts 30 s in front of
    // that. The checks fall at 5.5, 20.5, 32.5 and 33.5 s, so the last two enclose the preparation
    // at 33 s.
    StartCampaign();
    Seconds(5.5f);
    EXPECT_EQ(radio->text, MissionTexts::Get(MissionTexts::Id::IntroRadio));
    Seconds(15.0f);
    EXPECT_EQ(radio->text, MissionTexts::Get(MissionTexts::Id::BuyCarRadio));
    EXPECT_FALSE(truckGroup->activeSelf());
    Seconds(12.0f);
    EXPECT_FALSE(truckGroup->activeSelf());
    Seconds(1.0f);
    EXPECT_TRUE(truckGroup->activeSelf()) << "prepared 33 s after the start";
    EXPECT_EQ(Stored(StoreKeys::kIntroSeen), 1);
    EXPECT_EQ(truckGroup->transform()->position(), PointAt(1, 1));
    EXPECT_EQ(radio->text, MissionTexts::Get(MissionTexts::Id::VaccineTruckRadio));
    Seconds(1.5f);
    EXPECT_EQ(hub->truckobjective, 1) << "the truck counts itself a second after it appeared";
    EXPECT_FALSE(win->activeSelf());
}

// The stored point is advanced before it is used: 4 places the truck at 5, and the next cycle
// wraps to 1 rather than 0. A stored 0 therefore means that no point has been used yet.
TEST_F(CampaignRig, StartPointsTurnRoundPerType) {
    Campaign(1, 6);
    Store(StoreKeys::kPosForMission1, 4);
    Store(StoreKeys::kPosForMission3, 2);
    StartCampaign();
    Seconds(3.5f);
    EXPECT_EQ(Stored(StoreKeys::kPosForMission1), 5);
    EXPECT_EQ(truckGroup->transform()->position(), PointAt(1, 5));
    missions->initmissions();
    Seconds(3.5f);
    EXPECT_EQ(Stored(StoreKeys::kPosForMission1), 1) << "after point 5 comes point 1";
    EXPECT_EQ(truckGroup->transform()->position(), PointAt(1, 1));
    EXPECT_EQ(Stored(StoreKeys::kPosForMission3), 2) << "the other types keep their own points";
}

// The scripted player wins each of the five types in turn; every win advances the keys by one.
TEST_F(CampaignRig, AFullRoundOfTheFiveTypesIsWonAndTheTypeWrapsToOne) {
    // A fixed seed makes the long run repeat the same random choices each time.
    Random::InitState(7);
    // Number 1 set up this way skips the introduction, so the truck is already there after 3.5 s.
    Campaign(1, 1);
    StartCampaign();
    Seconds(3.5f);
    ASSERT_TRUE(truckGroup->activeSelf());
    // Gives the truck time to count itself in the hub. Destroyed before that, it would have no
    // count to take away.
    Seconds(3.0f);
    DestroyTruck();
    // The check runs once a second, so 1.1 s covers one pass with a little to spare.
    Seconds(1.1f);
    ASSERT_TRUE(win->activeSelf()) << "vaccine truck";
    EXPECT_EQ(Stored(StoreKeys::kMission), 2);
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 2);
    EXPECT_EQ(Stored(StoreKeys::kInfested), 2);

    NextMission();
    Seconds(3.5f);
    ASSERT_TRUE(gold->activeSelf());
    EXPECT_EQ(hub->flatbedgold, 1);
    // The first argument is a group of points, not the mission type: the gold mission is type 2
    // but uses group 0, while the truck uses group 1 and the boss group 3.
    EXPECT_EQ(gold->transform()->position(), PointAt(0, 1));
    Seconds(3.0f);
    // Reports the delivery by hand. A delivered car is won in two steps, the player getting out
    // first and the win following, so this takes up to 2.2 s where the truck and the boss need 1.1
    // s.
    hub->goldfinal = true;
    Seconds(1.0f);
    EXPECT_FALSE(win->activeSelf()) << "the delivered truck is left first";
    Seconds(1.2f);
    ASSERT_TRUE(win->activeSelf()) << "gold";
    EXPECT_FALSE(gold->activeSelf());
    EXPECT_TRUE(hub->finishmission);
    EXPECT_EQ(Stored(StoreKeys::kMission), 3);

    NextMission();
    Seconds(3.5f);
    ASSERT_TRUE(boss->activeSelf());
    EXPECT_EQ(boss->transform()->position(), PointAt(3, 1));
    Seconds(3.0f);
    EXPECT_EQ(hub->vip, 1);
    KillBoss();
    Seconds(1.1f);
    ASSERT_TRUE(win->activeSelf()) << "boss";
    EXPECT_EQ(Stored(StoreKeys::kMission), 4);

    NextMission();
    Seconds(3.5f);
    ASSERT_TRUE(prisoners->activeSelf());
    EXPECT_EQ(hub->vanhostages, 1);
    Seconds(3.0f);
    hub->rescuefinal = true;
    Seconds(2.2f);
    ASSERT_TRUE(win->activeSelf()) << "prisoners";
    EXPECT_EQ(Stored(StoreKeys::kMission), 5);
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 5);

    NextMission();
    Seconds(3.5f);
    EXPECT_EQ(radio->text, MissionTexts::Get(MissionTexts::Id::OutbreakRadio));
    // The release comes 10 s after the preparation at 3 s, so at 13.5 s the single destroyer of
    // number 5 is out.
    Seconds(10.0f);
    EXPECT_TRUE(hub->destroyerbool);
    EXPECT_EQ(hub->destroyernumber, 1);
    EXPECT_TRUE(outbreak->activeSelf());
    // Emptying the counter is how the test tells the director that the whole outbreak has been
    // killed.
    hub->destroyernumber = 0;
    Seconds(13.0f);
    ASSERT_TRUE(win->activeSelf()) << "outbreak";
    // The type wraps from 5 to 1 while number and infestation go on counting: five wins starting
    // from 1 give 6.
    EXPECT_EQ(Stored(StoreKeys::kMission), 1);
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 6);
    EXPECT_EQ(Stored(StoreKeys::kInfested), 6);
    EXPECT_EQ(Stored(StoreKeys::kExtraNpc), 1) << "below 30 the outbreaks do not grow";
}

// A truck counter of 0 means destroyed, but it is also 0 in the second between the truck's
// appearance and its own registration. A check that judged at once would hand out a win for
// nothing, so onthelevelbool must still be false in that gap.
TEST_F(CampaignRig, TheTruckMissionIsNeverWonByItsFirstTest) {
    Campaign(1, 6);
    StartCampaign();
    Seconds(3.2f);
    hub->truckobjective = 0;
    Seconds(1.0f);
    EXPECT_FALSE(hub->onthelevelbool);
    EXPECT_FALSE(win->activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(hub->truckobjective, 1) << "registered before the check could act";
    EXPECT_FALSE(win->activeSelf());
}

TEST_F(CampaignRig, DestroyingTheGoldTruckLosesTheMission) {
    Campaign(2, 7);
    StartCampaign();
    Seconds(6.0f);
    ASSERT_EQ(hub->flatbedgold, 1);
    // One point more than the car has; the prisoners' car is given exactly its hit points, so
    // between them the two tests show that reaching zero is enough.
    gold->GetComponent<ExplosiveObject>()->ApplyDamage(kCarHitPoints + 1.0f);
    EXPECT_EQ(hub->flatbedgold, 0);
    Seconds(1.1f);
    EXPECT_TRUE(lose2->activeSelf());
    EXPECT_FALSE(win->activeSelf());
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 7) << "a loss advances nothing";
    Seconds(1.0f);
    EXPECT_FALSE(gold->activeSelf()) << "the wrecked mission car is taken away a second later";
}

TEST_F(CampaignRig, DestroyingThePrisonersCarLosesTheMission) {
    Campaign(4, 9);
    StartCampaign();
    Seconds(6.0f);
    ASSERT_EQ(hub->vanhostages, 1);
    prisoners->GetComponent<ExplosiveObject>()->ApplyDamage(kCarHitPoints);
    Seconds(1.1f);
    EXPECT_TRUE(lose2->activeSelf());
    EXPECT_EQ(Stored(StoreKeys::kMission), 4);
}

// Preparing the mission again has to undo all traces of the last run: hit points, smoke and hub
// counter. The counter must read 1 again, not 2, or destroying the one truck would not bring it to
// 0 and the loss would be missed.
TEST_F(CampaignRig, TheGoldMissionRestoresADamagedTruck) {
    Campaign(2, 2);
    StartCampaign();
    Seconds(6.0f);
    ExplosiveObject* health = gold->GetComponent<ExplosiveObject>();
    health->ApplyDamage(150.0f);
    EXPECT_TRUE(gold->transform()->GetChild(8)->gameObject()->activeSelf()) << "smoking below half";
    missions->initmissions();
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(health->hitPoints, kCarHitPoints);
    EXPECT_FALSE(gold->transform()->GetChild(8)->gameObject()->activeSelf());
    EXPECT_EQ(hub->flatbedgold, 1);
}

// A reset soon after a cycle started used to leave the first run going: two preparations and two checks,
// and so a win counted twice.
TEST_F(CampaignRig, AResetInsideThreeSecondsGivesOnePreparationAndOneCheck) {
    Campaign(1, 6);
    StartCampaign();
    // Still inside the 3 s before the preparation. An abandoned first run would prepare at 3 s and
    // the new one at 4.5 s, turning the start point to 2 instead of 1.
    Seconds(1.5f);
    missions->initmissions();
    Seconds(6.0f);
    EXPECT_EQ(Stored(StoreKeys::kPosForMission1), 1) << "one preparation";
    DestroyTruck();
    // Covers two passes of the check, so a win counted twice would show as number 8.
    Seconds(2.0f);
    EXPECT_TRUE(win->activeSelf());
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 7) << "one win";
    EXPECT_EQ(Stored(StoreKeys::kMission), 2);
    // After the win the type is 2 and no gold truck is registered. A check left running would take
    // that for a lost truck and open the loss panel.
    Seconds(2.0f);
    EXPECT_FALSE(lose2->activeSelf()) << "no second check goes on to judge the next type";
}

// With two checks alive, one boss would advance the number from 8 to 10, or the older check would
// judge type 4 with no prisoners' car present and report a loss.
TEST_F(CampaignRig, ACheckStartedAgainReplacesTheRunningOne) {
    Campaign(3, 8);
    StartCampaign();
    Seconds(6.0f);
    missions->checkmissionsagain();
    KillBoss();
    Seconds(1.2f);
    EXPECT_TRUE(win->activeSelf());
    EXPECT_EQ(Stored(StoreKeys::kRealMission), 9);
    Seconds(2.0f);
    EXPECT_FALSE(lose2->activeSelf()) << "the replaced check is gone";
}

// The check ends itself when it meets initmission and records that in breakmission. Clearing the
// flag does not revive it: whoever closes the panel must call checkmissionsagain, or the mission
// can be neither won nor lost.
TEST_F(CampaignRig, AnOpenPanelStopsTheCheckAndTheContinueStartsItAgain) {
    Campaign(3, 8);
    StartCampaign();
    Seconds(6.0f);
    hub->initmission = true;
    Seconds(1.1f);
    EXPECT_TRUE(missions->breakmission);
    hub->initmission = false;
    KillBoss();
    Seconds(2.0f);
    EXPECT_FALSE(win->activeSelf()) << "no check runs";
    missions->checkmissionsagain();
    Seconds(1.1f);
    EXPECT_TRUE(win->activeSelf());
}

// ---- outbreaks ----

struct ReleaseCase {
    const char* name;
    int number;
    // Stored for each row to show where it matters: up to number 30 it has no effect on the count,
    // from 35 on it sets the size of the outbreak.
    int extranpc;
    // Same order as Counts(): destroyer, watcher, infernal, ripper, rock, assassin. The comparison
    // is by position, so both have to change together.
    std::vector<int> counts;  // destroyer .. assassin
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class OutbreakRelease : public CampaignRig, public ::testing::WithParamInterface<ReleaseCase> {
  protected:
    std::vector<int> Counts() const {
        return {hub->destroyernumber, hub->watchernumber, hub->infernalnumber,
                hub->rippernumber,    hub->rocknumber,    hub->assassinnumber};
    }
};

TEST_P(OutbreakRelease, ReleasesTheKindsOfItsNumber) {
    const ReleaseCase& c = GetParam();
    Campaign(5, c.number);
    Store(StoreKeys::kExtraNpc, c.extranpc);
    StartCampaign();
    // Preparation at 3 s, first kind at 13 s, then one kind every 2 s: the sixth comes at 23 s,
    // and 25.5 s leaves a margin. Nothing is killed meanwhile, so the counters still hold the
    // released numbers.
    Seconds(3.5f + 10.0f + 2.0f * 6.0f);
    EXPECT_EQ(Counts(), c.counts);
}

// Up to 30 a single character of one kind appears, even with extranpc 4. From 35 the first kind
// has extranpc characters and each further kind one fewer: 4 at number 45 gives 4, 3, 2, and 7 at
// number 60 gives 7 down to 2. Past 60 all six kinds keep coming.
INSTANTIATE_TEST_SUITE_P(Table, OutbreakRelease,
                         ::testing::Values(ReleaseCase{"Destroyer5", 5, 1, {1, 0, 0, 0, 0, 0}},
                                           ReleaseCase{"Ripper20", 20, 1, {0, 0, 0, 1, 0, 0}},
                                           ReleaseCase{"Assassin30", 30, 4, {0, 0, 0, 0, 0, 1}},
                                           ReleaseCase{"TwoDestroyers35", 35, 2, {2, 0, 0, 0, 0, 0}},
                                           ReleaseCase{"ThreeKinds45", 45, 4, {4, 3, 2, 0, 0, 0}},
                                           ReleaseCase{"AllSix60", 60, 7, {7, 6, 5, 4, 3, 2}},
                                           ReleaseCase{"AllSixPast60", 75, 8, {8, 7, 6, 5, 4, 3}}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                             // The name becomes part of the test's own name, so it must be unique
                             // in its table and made of letters and digits.
                             return std::string(info.param.name);
                         });

// The kinds are due at 13, 15 and 17 s and are looked at 0.1 s later. Each child of the outbreak
// object is shown for its own release only, so child 0 is hidden again once the watchers come. The
// missionoutbreak flags count from 0, which makes the third kind number 2.
TEST_F(CampaignRig, ACombinedOutbreakReleasesItsKindsTwoSecondsApart) {
    Campaign(5, 45);
    Store(StoreKeys::kExtraNpc, 3);
    StartCampaign();
    Seconds(3.0f + 10.1f);
    EXPECT_EQ(hub->destroyernumber, 3);
    EXPECT_FALSE(hub->watcherbool);
    EXPECT_TRUE(outbreak->transform()->GetChild(0)->gameObject()->activeSelf());
    Seconds(2.0f);
    EXPECT_EQ(hub->watchernumber, 2);
    EXPECT_FALSE(outbreak->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(hub->infernalbool);
    Seconds(2.0f);
    EXPECT_EQ(hub->infernalnumber, 1);
    EXPECT_EQ(missions->missionoutbreak2, 1);
    EXPECT_EQ(missions->missionoutbreak3, 0);
}

struct GrowCase {
    const char* name;
    int type;
    int number;
    int extranpcAfter;
};

void PrintTo(const GrowCase& c, std::ostream* os) {
    *os << c.name;
}

class OutbreakGrowth : public CampaignRig, public ::testing::WithParamInterface<GrowCase> {};

// The outbreaks grow only by outbreaks won from running number 30 on.
TEST_P(OutbreakGrowth, ExtraCharactersGrowOnlyAfterLateOutbreaks) {
    // The prisoners' mission is won through its delivery flag. An outbreak must first be released,
    // so the test waits until 26 s before emptying the counters; emptied earlier, they would be
    // filled again by the release.
    const GrowCase& c = GetParam();
    Campaign(c.type, c.number);
    StartCampaign();
    Seconds(6.0f);
    if (c.type == 4) {
        hub->rescuefinal = true;
    } else {
        Seconds(20.0f);
        hub->destroyernumber = hub->watchernumber = hub->infernalnumber = 0;
        hub->rippernumber = hub->rocknumber = hub->assassinnumber = 0;
    }
    Seconds(14.0f);
    ASSERT_TRUE(win->activeSelf());
    EXPECT_EQ(Stored(StoreKeys::kExtraNpc), c.extranpcAfter);
    EXPECT_EQ(missions->extranpc, c.extranpcAfter);
}

// The rows sit on both sides of the two conditions. Winning the prisoners at 29 moves the number
// to 30 but is no outbreak, and the outbreak at 25 is too early, so both stay at 1. The outbreak
// at 30 is the first to raise it to 2.
INSTANTIATE_TEST_SUITE_P(Table, OutbreakGrowth,
                         ::testing::Values(GrowCase{"PrisonersAt29", 4, 29, 1},
                                           GrowCase{"OutbreakAt25", 5, 25, 1},
                                           GrowCase{"OutbreakAt30", 5, 30, 2}),
                         [](const ::testing::TestParamInfo<GrowCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- pressure ----

struct PressureCase {
    const char* name;
    int number;
    // The police level in force before the boss adds to the pressure; the field after it is the
    // level expected once the pressure has come.
    float before;
    float after;
    int ordersearch;
};

void PrintTo(const PressureCase& c, std::ostream* os) {
    *os << c.name;
}

class BossPressure : public CampaignRig, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(BossPressure, TheBossBringsThePoliceThirtySecondsAfterPreparation) {
    const PressureCase& c = GetParam();
    Campaign(3, c.number);
    StartCampaign();
    Seconds(3.5f);
    // Set after the preparation at 3 s, so that nothing done there can overwrite it.
    hub->policefloat = c.before;
    // Ends at 32.5 s, just short of the 33 s at which the pressure is due; the next wait passes
    // it.
    Seconds(29.0f);
    EXPECT_EQ(hub->ordersearch, 0);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(hub->policefloat, c.after);
    EXPECT_EQ(hub->ordersearch, c.ordersearch);
}

// The new level is the highest of the present level, a hundredth of the number and 0.1. Number 8
// gives 0.08 and is raised to 0.1, number 23 gives 0.23, and a level of 0.5 is kept. At number 3
// the boss brings no pressure, so ordersearch stays 0.
INSTANTIATE_TEST_SUITE_P(Table, BossPressure,
                         ::testing::Values(PressureCase{"NoneAt3", 3, 0.0f, 0.0f, 0},
                                           PressureCase{"AtLeastATenthAt8", 8, 0.0f, 0.1f, 2},
                                           PressureCase{"ByNumberAt23", 23, 0.0f, 0.23f, 2},
                                           PressureCase{"HigherKeptAt23", 23, 0.5f, 0.5f, 2}),
                         [](const ::testing::TestParamInfo<PressureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CampaignRig, DrivingTheGoldTruckCallsTheOrderOnce) {
    Campaign(2, 7);
    StartCampaign();
    Seconds(6.0f);
    // Tells the director that the gold truck is being driven. The objective loop runs every 2 s,
    // so 2.1 s covers one pass; the radio message follows about a second later.
    hub->flat1 = true;
    Seconds(2.1f);
    EXPECT_TRUE(missions->inittext);
    EXPECT_EQ(hub->ordersearch, 3);
    Seconds(1.1f);
    EXPECT_EQ(radio->text, MissionTexts::Get(MissionTexts::Id::OrderComingRadio));
    // Searches inside the box because the objective may share it with other text.
    EXPECT_NE(missions->objectives->text.find(MissionTexts::Get(MissionTexts::Id::HideGoldObjective)),
              std::string::npos);
}

// ---- heads-up line and bursts ----

struct HeadsUpCase {
    const char* name;
    int infested;
    int number;
    int money;
    bool bonus;
    // Compared character by character, including colour tags, spaces and the line break.
    const char* line;
};

void PrintTo(const HeadsUpCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadsUpLine : public CampaignRig, public ::testing::WithParamInterface<HeadsUpCase> {};

TEST_P(HeadsUpLine, ShowsInfestationMissionAndMoneyInSpanishNumbers) {
    const HeadsUpCase& c = GetParam();
    Campaign(1, c.number);
    Store(StoreKeys::kInfested, c.infested);
    Store(StoreKeys::kMoney, c.money);
    StartCampaign();
    // Switched after the start on purpose: the line is built anew each second, so the one written
    // 1.1 s later must already use the new separators.
    Culture::SetCurrent("es-ES");
    hub->timemoney = 25;
    hub->moneytimeon = c.bonus;
    hub->driving = false;
    Seconds(1.1f);
    EXPECT_EQ(missions->textmission->text, c.line);
    EXPECT_EQ(missions->textmission2->text, "");
}

// Infested counts tenths of a percent: 1 shows as 0,1, 23 as 2,3 and 10 as plain 1 without a
// decimal. Spanish grouping turns 5500 into 5.500. While the bonus is on, the amount from
// timemoney takes the place of the balance, so the 900 is not shown.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadsUpLine,
    ::testing::Values(
        HeadsUpCase{
            "NewCampaign", 1, 1, 5500, false,
            "City Infested: 0,1% \n<color=green>mission: 1</color>\n <color=orange>money: 5.500</color>"},
        HeadsUpCase{"Later", 23, 23, 1234567, false,
                    "City Infested: 2,3% \n<color=green>mission: 23</color>\n <color=orange>money: "
                    "1.234.567</color>"},
        HeadsUpCase{
            "KillBonus", 10, 10, 900, true,
            "City Infested: 1% \n<color=green>mission: 10</color>\n <color=yellow>+25 money</color>"}),
    [](const ::testing::TestParamInfo<HeadsUpCase>& info) { return std::string(info.param.name); });

// Two texts share one line, and the driving state decides which holds it. The loop has to empty
// the other one, or the old line would stay on screen beside the new one.
TEST_F(CampaignRig, TheLineMovesToTheDrivingTextAtTheNextSecond) {
    Campaign(1, 3);
    StartCampaign();
    Seconds(1.1f);
    EXPECT_FALSE(missions->textmission->text.empty());
    hub->driving = true;
    Seconds(1.0f);
    EXPECT_TRUE(missions->textmission->text.empty());
    EXPECT_FALSE(missions->textmission2->text.empty());
}

// At 990 the formula gives 100 - 99 = 1 s, which is raised to 5. The burst then runs from 5 to 10
// s and the next starts at 15 s; the checks at 14.7 and 15.3 s enclose that start.
TEST_F(CampaignRig, ZombiesComeInFiveSecondBurstsWhosePausesShrinkToFive) {
    Campaign(1, 3);
    Store(StoreKeys::kInfested, 990);
    StartCampaign();
    EXPECT_FALSE(hub->zombieson);
    Seconds(5.2f);
    EXPECT_TRUE(hub->zombieson) << "the pause is raised to 5 s";
    Seconds(5.0f);
    EXPECT_FALSE(hub->zombieson);
    Seconds(4.5f);
    EXPECT_FALSE(hub->zombieson);
    Seconds(0.6f);
    EXPECT_TRUE(hub->zombieson);
}

// Checks at 99.5 and 100.1 s enclose the 99.9 s pause of infested 1.
TEST_F(CampaignRig, AFreshCampaignsFirstBurstComesAfterAlmostHundredSeconds) {
    StartCampaign();
    Seconds(99.5f);
    EXPECT_FALSE(hub->zombieson);
    Seconds(0.6f);
    EXPECT_TRUE(hub->zombieson);
}

// ---- languages ----

struct LanguageCase {
    SystemLanguage language;
    const char* orderComing;
    const char* moneyWord;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << Application::LanguageName(c.language);
}

// Needs no scene, since the texts are looked up through static calls.
class RadioLanguage : public ::testing::TestWithParam<LanguageCase> {
  protected:
    // The language override is global to the process. Left in place, it would make later tests
    // that compare texts depend on the order in which they run.
    void TearDown() override { Application::ClearLanguageOverride(); }
};

TEST_P(RadioLanguage, TextsFollowTheSystemLanguage) {
    Application::SetSystemLanguage(GetParam().language);
    EXPECT_EQ(MissionTexts::Get(MissionTexts::Id::OrderComingRadio), GetParam().orderComing);
    EXPECT_EQ(MissionTexts::Get(MissionTexts::Id::MoneyWord), GetParam().moneyWord);
}

// Traditional Chinese and Japanese have no texts of their own here and expect the English ones;
// only simplified Chinese has its own. The universal character names keep the source in plain
// ASCII whatever the compiler's file encoding.
INSTANTIATE_TEST_SUITE_P(
    Table, RadioLanguage,
    ::testing::Values(
        LanguageCase{SystemLanguage::English, "-the order- go to your position", "money: "},
        LanguageCase{SystemLanguage::French, "-L'ordre- va \u00e0 ta position", "argent: "},
        LanguageCase{SystemLanguage::Italian, "-l'ordine- va nella tua posizione", "i soldi: "},
        LanguageCase{SystemLanguage::German, "- den Befehl - geht zu deiner Position", "Geld: "},
        LanguageCase{SystemLanguage::Spanish, "-la orden- va a tu posici\u00f3n", "dinero: "},
        LanguageCase{SystemLanguage::Portuguese, "-a ordem- vai para a sua posi\u00e7\u00e3o", "dinheiro: "},
        LanguageCase{SystemLanguage::Russian,
                     "-\u043a\u043e\u043c\u0430\u043d\u0434\u0430- \u0438\u0434\u0435\u0442 \u043d\u0430 "
                     "\u0432\u0430\u0448\u0443 \u043f\u043e\u0437\u0438\u0446\u0438\u044e",
                     "\u0414\u0435\u043d\u044c\u0433\u0438: "},
        LanguageCase{SystemLanguage::ChineseSimplified, "-\u547d\u4ee4-\u4ed6\u53bb\u4f60\u7684\u4f4d\u7f6e",
                     "\u94b1: "},
        LanguageCase{SystemLanguage::ChineseTraditional, "-the order- go to your position", "money: "},
        LanguageCase{SystemLanguage::Japanese, "-the order- go to your position", "money: "}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return std::string(Application::LanguageName(info.param.language));
    });

// ---- the airport and the cars ----

TEST_F(CampaignRig, TheAirportIsHiddenOnceAndShownWhileThePlayerIsInside) {
    // The scene is put together by hand instead of through StartCampaign, because the airport and
    // the trigger box must be in place before the director is activated.
    Campaign(1, 3);
    GameObject* airport = GameObject::Create("airport");
    Build();
    BuildPoints();
    BuildDirector();
    missions->airport = airport;
    director->transform()->SetPosition(Vector3(50, 1, 0));
    director->AddComponent<BoxCollider>()->isTrigger = true;
    // Reaches 5 units to each side of x = 50, so a player at x = 0 is well outside.
    director->GetComponent<BoxCollider>()->size = Vector3(10, 4, 10);
    director->SetActive(true);
    Seconds(1.1f);
    EXPECT_TRUE(missions->airportinit);
    EXPECT_FALSE(airport->activeSelf());
    // A kinematic body is not moved by gravity or collisions, so the player stays exactly where
    // the test puts it.
    body->isKinematic = true;
    player->transform()->SetPosition(Vector3(50, 1, 0));
    // Trigger events come from the physics step, not from setting the position, so some time has
    // to pass before the airport reacts.
    Seconds(0.2f);
    EXPECT_TRUE(airport->activeSelf());
    player->transform()->SetPosition(Vector3(0, 1, 0));
    Seconds(0.2f);
    EXPECT_FALSE(airport->activeSelf());
}

}  // namespace
