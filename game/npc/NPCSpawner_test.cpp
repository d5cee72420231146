// Spawn points: caps from the wanted level, the order pressure and the outbreak; spawning only inside the
// spawn window, one per frame; hit points by kind; counters that stay true through pool reuse.

#include "game/npc/NPCSpawner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/npc/CharacterRigTesting.h"
#include "game/npc/KelObjectPool.h"

namespace {

using Kind = std::function<void(AI&)>;

// Shared fixture: a test builds its pools, adds spawners, then either opens the window so that
// Update spawns, or calls Spawn directly to pass by window and cap.
class SpawnRig : public CharacterRig {
  protected:
    // One more than the highest cap among the cap cases, 3, so a spawner can fill up without the
    // pool handing out a copy that is still alive.
    static constexpr int kCopies = 4;

    // The player, the campaign director and an object pool whose pools hold the given kinds.
    void BuildPools(const std::vector<std::pair<int, Kind>>& kinds, int copies = kCopies) {
        BuildWorld();
        hub->police = false;
        GameObject* poolObj = GameObject::Create("Object pool");
        pool = poolObj->AddComponent<KelObjectPool>();
        // Gives indices 0 to 30, enough for the last zombie pool; index 99 in a later test lies
        // outside.
        pool->objRegistry.resize(31);
        for (const auto& [index, kind] : kinds) {
            // The 150 hit points given here are what a plain robot is expected to keep after
            // spawning.
            CharacterDamage* t = Character(kind, 150.0f, false, Vector3(0, 1, 40));
            // The template is switched off so that it does not act as a live character beside its
            // copies.
            t->gameObject()->SetActive(false);
            pool->objRegistry[static_cast<size_t>(index)].template_ = t->gameObject();
            pool->objRegistry[static_cast<size_t>(index)].poolSize = copies;
        }
        // The pool fills itself at its start, so the templates and sizes above have to be in place
        // before this frame runs.
        Frames(1);
    }

    NPCSpawner* Spawner(int poolIndex, const std::function<void(NPCSpawner&)>& tune = {}) {
        GameObject* go = GameObject::Create("Spawner " + std::to_string(poolIndex));
        go->transform()->SetPosition(Vector3(0, 1, 30));
        auto* s = go->AddComponent<NPCSpawner>();
        s->poolnumber = poolIndex;
        // Tuning comes before the first frame because Start reads `assault` and resets the cap. A
        // cap tuned on an assault spawner would therefore be lost.
        if (tune) tune(*s);
        Frames(1);
        return s;
    }

    // Holds the spawn window open for `frames` frames, as the player's spawn request would.
    void Window(int frames) {
        hub->activespawner = true;
        Frames(frames);
        hub->activespawner = false;
        Frames(1);
    }

    // The damage is five times the largest hit points SetHitPoints gives, 200000, so that even the
    // unkillable kinds are meant to fall to one call.
    void Kill(AI* ai) {
        auto* damage = ai->gameObject()->GetComponent<CharacterDamage>();
        damage->ApplyDamage(1.0e6f, Vector3::forward, Vector3::zero, nullptr, true, false);
    }

    KelObjectPool* pool = nullptr;
};

// ---- Caps ---------------------------------------------------------------------------------------------

struct CapCase {
    const char* name;
    int pool;
    std::function<void(NPCSpawner&)> spawner;
    // Has to be filled in for each case, since the test calls it unchecked; `spawner` may stay
    // empty because Spawner() tests it first.
    std::function<void(FPSPlayer&)> state;
    int cap;
    int pedestrians;  // the pedestrians' cap afterwards
};

// GoogleTest finds this overload by name and prints the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const CapCase& c, std::ostream* os) {
    *os << c.name;
}

Kind Officer() {
    return [](AI& ai) { ai.swat = true; };
}
// Sets no kind flag, so such a zombie raises `zombieglobal` but leaves `zombienormal` alone. The
// outbreak tests depend on that difference.
Kind PlainZombie() {
    return [](AI& ai) { ai.zombie = true; };
}

// Captures by value, because the returned function runs after the arguments of this call are gone.
auto Foot(bool pistol, bool machineGun) {
    return [=](NPCSpawner& s) {
        s.assault = true;
        s.nocopsmg = pistol;
        s.copsmg = machineGun;
    };
}
// The officer count is written directly on the player, so no officers need to be spawned for the
// rules that read it.
auto Wanted(float level, int officers = 0) {
    return [=](FPSPlayer& p) {
        p.police = true;
        p.policefloat = level;
        p.policeman = officers;
    };
}
auto Order(int search, int officers) {
    return [=](FPSPlayer& p) {
        p.ordersearch = search;
        p.policeman = officers;
    };
}

class SpawnCaps : public SpawnRig, public testing::WithParamInterface<CapCase> {};

TEST_P(SpawnCaps, WindowFillsTheSpawnerToItsCap) {
    const CapCase& c = GetParam();
    // Officers of pools 1 and 2 raise `policeman`, so the police rows use pools whose kind counts nothing.
    BuildPools({{c.pool, c.pool >= NPCSpawner::kFirstBossPool ? PlainZombie() : Kind([](AI&) {})}});
    NPCSpawner* s = Spawner(c.pool, c.spawner);
    // Set only after the spawner's first frame; the window is still shut, so no cap has been
    // worked out before this state is in place.
    c.state(*hub);
    // One character comes per frame and the highest cap is 3, so ten frames fill the spawner and
    // leave several in which it must add nobody.
    Window(10);
    EXPECT_EQ(s->maxActiveNpcs, c.cap);
    EXPECT_EQ(static_cast<int>(s->Npcs.size()), c.cap);
    EXPECT_EQ(hub->predestianmax, c.pedestrians);
}

// The two closing numbers of a case are the spawner's cap and the pedestrian cap. For the cars,
// and for a level below the first row, no rule writes the pedestrian cap, so the 5 expected there
// is the value the player already held.
INSTANTIATE_TEST_SUITE_P(
    Spawner, SpawnCaps,
    testing::Values(
        // Nobody wanted: no police, the streets full.
        CapCase{"NotWanted", 1, Foot(true, false), Wanted(0.0f), 0, 5},
        // Barely wanted: no row reached yet; the assault spawner keeps its start cap of 0.
        CapCase{"BelowFirstRow", 1, Foot(true, false), Wanted(0.04f), 0, 5},
        CapCase{"PistolsAtHalf", 1, Foot(true, false), Wanted(0.5f), 2, 3},
        CapCase{"MachineGunsAtHalf", 1, Foot(false, true), Wanted(0.5f), 0, 3},
        CapCase{"PistolsAtSevenTenths", 1, Foot(true, false), Wanted(0.7f), 1, 2},
        CapCase{"MachineGunsAtSevenTenths", 1, Foot(false, true), Wanted(0.7f), 1, 2},
        CapCase{"PistolsAtFullStars", 1, Foot(true, false), Wanted(0.95f), 0, 1},
        CapCase{"MachineGunsAtFullStars", 1, Foot(false, true), Wanted(0.95f), 2, 1},
        // Both tier flags: the spawner keeps its cap, the pedestrians still follow the row.
        CapCase{"BothTiersKeepTheirCap", 1, Foot(true, true), Wanted(0.5f), 0, 3},
        CapCase{"ManyOfficersEmptyTheStreets", 1, Foot(true, false), Wanted(0.5f, 5), 2, 1},
        CapCase{"SwatCarHeldBackAtLowLevel", 1,
                [](NPCSpawner& s) {
                    // At 0.3 the level is above 0.05, which writes 0 for a swat car, and not above
                    // 0.6, which would lift it to 1.
                    s.assault = true;
                    s.vehiclecar = true;
                    s.swatcop = true;
                },
                Wanted(0.3f), 0, 5},
        CapCase{"PlainPoliceCarAtLowLevel", 1,
                [](NPCSpawner& s) {
                    // Same level as the swat car before it, but the plain car's rule gives 1 as
                    // soon as the level passes 0.05.
                    s.assault = true;
                    s.vehiclecar = true;
                    s.noswatcop = true;
                },
                Wanted(0.3f), 1, 5},
        CapCase{"SwatCarAtHighLevel", 1,
                [](NPCSpawner& s) {
                    // At 0.7 both steps apply in turn: the low-level one writes 0, the heavy one
                    // then writes 1.
                    s.assault = true;
                    s.vehiclecar = true;
                    s.swatcop = true;
                },
                Wanted(0.7f), 1, 5},
        CapCase{"PoliceVehicleWaitsForSixTenths", 1,
                [](NPCSpawner& s) {
                    // At 0.5 no rule writes the cap of a police vehicle, so the 0 from Start is
                    // what remains.
                    s.assault = true;
                    s.vehicle = true;
                },
                Wanted(0.5f), 0, 5},
        CapCase{"PoliceVehicleAboveSixTenths", 1,
                [](NPCSpawner& s) {
                    s.assault = true;
                    s.vehicle = true;
                },
                Wanted(0.65f), 1, 5},
        CapCase{"SoldiersAtSearchTwo", 1, [](NPCSpawner& s) { s.ordersoldier = true; }, Order(2, 0), 2, 5},
        CapCase{"SoldiersAtSearchThree", 1, [](NPCSpawner& s) { s.ordersoldier = true; }, Order(3, 0), 3, 1},
        CapCase{"SoldiersHeldBackByOfficers", 1, [](NPCSpawner& s) { s.ordersoldier = true; }, Order(2, 5), 0,
                5},
        CapCase{"NoSoldiersWithoutSearch", 1, [](NPCSpawner& s) { s.ordersoldier = true; }, Order(0, 0), 0,
                5},
        CapCase{"OrderCar", 1, [](NPCSpawner& s) { s.ordercar = true; }, Order(1, 0), 1, 5},
        CapCase{"OrderCarHeldBackByOfficers", 1, [](NPCSpawner& s) { s.ordercar = true; }, Order(1, 3), 0, 5},
        CapCase{"ArmouredOrderCarNeedsSearchThree", 1, [](NPCSpawner& s) { s.ordercarARMOR = true; },
                Order(2, 0), 0, 5},
        CapCase{"ArmouredOrderCar", 1, [](NPCSpawner& s) { s.ordercarARMOR = true; }, Order(3, 0), 1, 1},
        CapCase{"WatcherWhileOneIsWanted", 19, {}, [](FPSPlayer& p) { p.watchernumber = 1; }, 1, 5},
        CapCase{"NoWatcherOnceAllAreKilled", 19, [](NPCSpawner& s) { s.maxActiveNpcs = 3; },
                [](FPSPlayer& p) { p.watchernumber = 0; }, 0, 5},
        CapCase{"OutbreakBossWhileZombiesAreOn", 22, {}, [](FPSPlayer& p) { p.zombieson = true; }, 1, 5},
        CapCase{"ZombiesTopUpDuringTheOutbreak", 27, {}, [](FPSPlayer& p) { p.zombieson = true; }, 1, 5},
        CapCase{"NoZombiesOutsideTheOutbreak", 27, {}, [](FPSPlayer&) {}, 0, 5},
        CapCase{"NoZombieWhileSixOrdinaryOnesLive",
                27,
                {},
                [](FPSPlayer& p) {
                    // `zombieglobal` is left alone here, so the branch for a small crowd is taken,
                    // and it is the limit of six ordinary zombies that gives 0.
                    p.zombieson = true;
                    p.zombienormal = 6;
                },
                0,
                5},
        CapCase{"CrowdWaitsForTheLastOrdinaryZombie",
                27,
                {},
                [](FPSPlayer& p) {
                    // Six zombies are above the crowd limit of 5, so the one ordinary zombie left
                    // blocks the pool without a draw. Six is also above 4, which brings the
                    // pedestrian cap down to 1.
                    p.zombieson = true;
                    p.zombieglobal = 6;
                    p.zombienormal = 1;
                },
                0,
                1}),
    [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

// Above five zombies (none of them ordinary) a spawner tops up only when the pool it draws is its own:
// the five pools fill one by one over several frames, none beyond one.
TEST_F(SpawnRig, CrowdedOutbreakTopsUpOnlyTheDrawnPool) {
    std::vector<std::pair<int, Kind>> kinds;
    for (int p = NPCSpawner::kFirstZombiePool; p <= NPCSpawner::kLastZombiePool; ++p)
        kinds.push_back({p, PlainZombie()});
    BuildPools(kinds);
    // A fixed seed makes the sequence of draws, and with it the number of frames, repeatable.
    Random::InitState(7);
    std::vector<NPCSpawner*> spawners;
    for (int p = NPCSpawner::kFirstZombiePool; p <= NPCSpawner::kLastZombiePool; ++p)
        spawners.push_back(Spawner(p));
    hub->zombieson = true;
    // Starts above the limit of 5, and each spawn raises it further. As plain zombies never raise
    // `zombienormal`, the spawners stay in the drawing branch throughout.
    hub->zombieglobal = 6;
    int frames = 0;
    hub->activespawner = true;
    // The bound only ends a run in which some pool never wins; with a chance of one in five per
    // frame, 600 frames are far more than needed.
    while (frames < 600) {
        Frames(1);
        ++frames;
        for (NPCSpawner* s : spawners) ASSERT_LE(s->Npcs.size(), 1u);
        bool all = true;
        // A spawner that has its zombie keeps it in the frames when it loses the draw: a cap of 0
        // stops new spawns but removes nobody from the list.
        for (NPCSpawner* s : spawners) all = all && s->Npcs.size() == 1u;
        if (all) break;
    }
    hub->activespawner = false;
    for (NPCSpawner* s : spawners) EXPECT_EQ(s->Npcs.size(), 1u) << "pool " << s->poolnumber << " never won";
    // Without the draw all five would have a cap of 1 in the first open frame and fill together.
    EXPECT_GT(frames, 5) << "the pools must wait for their draw, not all fill at once";
}

TEST_F(SpawnRig, BackupRadioPlaysOncePerEpisodeAtFullStars) {
    BuildPools({{1, {}}});
    // The clip holds 60 seconds of samples, so it is still playing when the one-shots are counted
    // at the end.
    hub->policebackup = AudioClip::Create("backup", 22050 * 60, 1, 22050);
    NPCSpawner* s = Spawner(1, Foot(false, true));
    hub->police = true;
    // Above the last row at 0.9, so the machine-gun cap is already 2, yet still short of the
    // backup level.
    hub->policefloat = 0.98f;
    Window(5);
    EXPECT_FALSE(hub->policebackupplay) << "0.98 is not above 0.99";
    hub->policefloat = 0.995f;
    Window(5);
    EXPECT_TRUE(hub->policebackupplay);
    Window(5);
    // Ten open frames have passed at 0.995. A call in each of them would have left several
    // one-shots playing.
    EXPECT_EQ(hub->otherfx->playingOneShots(), 1);
    EXPECT_EQ(s->maxActiveNpcs, 2);
}

// ---- The spawn window ---------------------------------------------------------------------------------

TEST_F(SpawnRig, SpawnsOnlyInsideTheWindowOnePerFrame) {
    // Thirty copies and a cap of 25 are meant to leave room to spare, so that neither the cap nor
    // reuse of a live copy hides a missing or an extra spawn.
    BuildPools({{1, {}}}, 30);
    NPCSpawner* s = Spawner(1, [](NPCSpawner& sp) { sp.maxActiveNpcs = 25; });
    hub->activespawnerinit();
    int openFrames = 0;
    for (int frame = 0; frame < 3 * kFps; ++frame) {
        // Read before the frame runs, so the growth of the list is compared with the window state
        // the frame started from.
        const bool open = hub->activespawner;
        const size_t before = s->Npcs.size();
        Frames(1);
        EXPECT_EQ(s->Npcs.size(), before + (open ? 1u : 0u))
            << "frame " << frame << (open ? " open" : " shut");
        if (open) ++openFrames;
    }
    // The window is 0.2 s long, 1 s after the request.
    EXPECT_NEAR(openFrames, 0.2f * kFps, 1.5f);
    EXPECT_EQ(static_cast<int>(s->Npcs.size()), openFrames);
}

TEST_F(SpawnRig, CitySpawnersFollowTheSpawnSet) {
    BuildPools({{1, {}}});
    NPCSpawner* s = Spawner(1, [](NPCSpawner& sp) {
        sp.cityX = -20.0f;
        sp.cityX2 = 20.0f;
        sp.cityY = 0.5f;
    });
    NPCSpawner* order = Spawner(1, [](NPCSpawner& sp) { sp.ordersoldier = true; });
    Window(1);
    // Only x and y are replaced; z keeps the 30 given by Spawner(). The objects have no parent, so
    // local and world positions agree.
    EXPECT_EQ(s->transform()->localPosition(), Vector3(-20.0f, 0.5f, 30.0f));
    EXPECT_EQ(order->transform()->localPosition(), Vector3(0, 1, 30)) << "order spawners stay where they are";
    hub->spawn2 = true;
    Window(1);
    EXPECT_EQ(s->transform()->localPosition(), Vector3(20.0f, 0.5f, 30.0f));
}

// ---- Placement and hit points -------------------------------------------------------------------------

TEST_F(SpawnRig, OfficersComeToTheActivePoliceCarOrTheirDefaultPoint) {
    BuildPools({{1, Officer()}});
    GameObject* point = GameObject::Create("Swat point");
    point->transform()->SetPosition(Vector3(5, 1, 5));
    NPCSpawner* s = Spawner(1, [&](NPCSpawner& sp) {
        sp.swat = true;
        sp.swattransdefault = point->transform();
    });
    // Called directly with the window shut, since only the placement matters here.
    s->Spawn(1);
    EXPECT_EQ(s->NPCInstance->transform()->position(), Vector3(5, 1, 5));
    // From now on the car's position has to win, although the default point is still set.
    hub->copcaractive = true;
    hub->copcartransform = Vector3(-8, 1, 12);
    s->Spawn(1);
    EXPECT_EQ(s->NPCInstance->transform()->position(), Vector3(-8, 1, 12));
}

struct HitPointCase {
    const char* name;
    Kind kind;
    int missionsPlayed;
    float hitPoints;
    // SetHitPoints writes the faction only for the police and the order, as 3; the 1 expected
    // elsewhere is the value the character came with.
    int faction;
};

void PrintTo(const HitPointCase& c, std::ostream* os) {
    *os << c.name;
}

class SpawnHitPoints : public SpawnRig, public testing::WithParamInterface<HitPointCase> {};

TEST_P(SpawnHitPoints, ByKindAndMissionsPlayed) {
    const HitPointCase& c = GetParam();
    BuildPools({{1, c.kind}});
    // Stored before the spawn, because SetHitPoints reads the mission count at that moment and
    // does not update it later.
    KeyValueStore::SetInt(StoreKeys::kRealMission, c.missionsPlayed);
    NPCSpawner* s = Spawner(1);
    s->Spawn(1);
    auto* damage = s->NPCInstance->GetComponent<CharacterDamage>();
    EXPECT_EQ(damage->hitPoints, c.hitPoints);
    EXPECT_EQ(s->NPCInstance->GetComponent<AI>()->factionNum, c.faction);
    // The damage side takes the value it has a second after the enable as its full life.
    Seconds(1.2f);
    EXPECT_EQ(damage->initialHitPoints, c.hitPoints);
}

// Police, order and soldiers grow by 10 per mission: a soldier after three has 500 + 30 = 530, a
// police car after ten 1000 + 100 = 1100. The zombie is given seven missions and the plain robot
// five to show that theirs do not grow.
INSTANTIATE_TEST_SUITE_P(
    Spawner, SpawnHitPoints,
    testing::Values(
        HitPointCase{"Zombie", PlainZombie(), 7, 200, 1},
        HitPointCase{"Tyrant", [](AI& a) { a.zombie = a.tyrant = true; }, 0, 3000, 1},
        HitPointCase{"Infernal", [](AI& a) { a.zombie = a.infernal = true; }, 0, 1000, 1},
        HitPointCase{"Watcher", [](AI& a) { a.zombie = a.watcher = true; }, 0, 2000, 1},
        HitPointCase{"DefenceZombie", [](AI& a) { a.zombie = a.defensezombie = true; }, 0, 500, 1},
        HitPointCase{"DefenceKatana", [](AI& a) { a.zombie = a.defensezombie = a.katana = true; }, 0, 300, 1},
        HitPointCase{"SoldierGrowsWithMissions", [](AI& a) { a.zombie = a.soldier = true; }, 3, 530, 1},
        HitPointCase{"Officer", Officer(), 3, 230, 3},
        HitPointCase{"ArmouredOfficer", [](AI& a) { a.swat = a.swatarmor = true; }, 0, 500, 3},
        HitPointCase{"PoliceVehicle", [](AI& a) { a.swat = a.vehicle = true; }, 1, 3510, 3},
        HitPointCase{"PoliceCarAtMissionTen",
                     [](AI& a) { a.swat = a.vehicle = a.vehiclecar = a.carcopnormal = true; }, 10, 1100, 3},
        HitPointCase{"HeavyPoliceCar", [](AI& a) { a.swat = a.vehicle = a.vehiclecar = true; }, 0, 2500, 3},
        HitPointCase{"OrderCar", [](AI& a) { a.ordercar = a.vehicle = true; }, 2, 1020, 3},
        HitPointCase{"ArmouredOrderCarAtMissionTen",
                     [](AI& a) { a.ordercar = a.ordercararmor = a.vehicle = true; }, 10, 2600, 3},
        HitPointCase{"GrannyCannotBeKilled", [](AI& a) { a.granny = true; }, 0, 200000, 1},
        HitPointCase{"AlienCannotBeKilled", [](AI& a) { a.robot = a.alien = true; }, 0, 200000, 1},
        // A plain robot keeps the hit points its template was given.
        HitPointCase{"PlainRobotKeepsItsOwn", [](AI& a) { a.robot = true; }, 5, 150, 1}),
    [](const testing::TestParamInfo<HitPointCase>& info) { return std::string(info.param.name); });

// ---- Counters -----------------------------------------------------------------------------------------

TEST_F(SpawnRig, SpawningCountsTheKindsOnThePlayer) {
    BuildPools({{26, [](AI& a) { a.zombie = a.zombienormal = true; }},
                {19, [](AI& a) { a.zombie = a.watcher = true; }},
                {2, Officer()},
                {3, [](AI& a) { a.ordercar = a.ordercararmor = a.vehicle = true; }}});
    for (int p : {26, 19, 2, 3}) Spawner(p)->Spawn(p);
    // The ordinary zombie and the watcher both count here, and each raises its own kind as well.
    EXPECT_EQ(hub->zombieglobal, 2);
    EXPECT_EQ(hub->zombienormal, 1);
    EXPECT_EQ(hub->eyes, 1);
    EXPECT_EQ(hub->policeman, 1);
    EXPECT_EQ(hub->ordercarARMOR, 1);
    // An armoured car goes into its own count instead of the plain one, not into both.
    EXPECT_EQ(hub->ordercar, 0);
}

// Spawns and kills at random, with pools smaller than the population so that live characters are handed
// out again, kills inside the first second of a life, and kills while the police flag is off. Once every
// character is dead the player's counts are back where they started and no list holds a character.
TEST_F(SpawnRig, CountsComeBackAfterManySpawnsAndKillsWithPoolReuse) {
    const std::vector<std::pair<int, Kind>> kinds = {
        {26, [](AI& a) { a.zombie = a.zombienormal = true; }}, {27, PlainZombie()},
        {19, [](AI& a) { a.zombie = a.watcher = true; }},      {2, Officer()},
        {3, [](AI& a) { a.ordercar = a.vehicle = true; }},
    };
    // Three copies per pool over a hundred cycles force live characters to be handed out again,
    // which is where a count could be left behind.
    BuildPools(kinds, 3);
    std::vector<NPCSpawner*> spawners;
    for (const auto& [p, kind] : kinds) spawners.push_back(Spawner(p));
    Random::InitState(2024);
    // Being active is checked as well as the hit points, because a copy resting in the pool may
    // still hold some.
    auto live = [&] {
        std::vector<AI*> found;
        for (const auto& [p, kind] : kinds)
            for (const Ref<GameObject>& obj : pool->objRegistry[static_cast<size_t>(p)].pooledObjs)
                if (obj->activeInHierarchy() && obj->GetComponent<CharacterDamage>()->hitPoints > 0.0f)
                    found.push_back(obj->GetComponent<AI>());
        return found;
    };
    for (int cycle = 0; cycle < 100; ++cycle) {
        hub->police = Random::Range(0, 2) == 1;
        NPCSpawner* s = spawners[static_cast<size_t>(Random::Range(0, static_cast<int>(spawners.size())))];
        // Bypasses the cap, so the population can outgrow the pool.
        s->Spawn(s->poolnumber);
        const std::vector<AI*> alive = live();
        // The draw gives 0, 1 or 2, so about two cycles in three end with a kill and the
        // population keeps changing.
        if (!alive.empty() && Random::Range(0, 3) > 0)
            Kill(alive[static_cast<size_t>(Random::Range(0, static_cast<int>(alive.size())))]);
        // The wait lies on both sides of one second, so kills fall both before and after a life
        // has begun.
        Seconds(Random::Range(0.1f, 2.0f));
    }
    // The kills below ask for spawn windows of their own; in those nobody may spawn any more, and every
    // spawner drops what it still lists.
    for (NPCSpawner* s : spawners) s->maxActiveNpcs = 0;
    for (AI* ai : live()) Kill(ai);
    Seconds(3.0f);
    // Ended lives are dropped in Update, and only with the window open, so without these frames a
    // character killed early could still be listed.
    Window(2);
    EXPECT_EQ(hub->zombieglobal, 0);
    EXPECT_EQ(hub->zombienormal, 0);
    EXPECT_EQ(hub->eyes, 0);
    EXPECT_EQ(hub->policeman, 0);
    EXPECT_EQ(hub->ordercar, 0);
    for (NPCSpawner* s : spawners) EXPECT_TRUE(s->Npcs.empty()) << "pool " << s->poolnumber;
}

TEST_F(SpawnRig, ReusedLiveCharacterLeavesItsOldCountAndList) {
    // A single copy means the second spawner can only receive the character the first one is still
    // using.
    BuildPools({{26, [](AI& a) { a.zombie = a.zombienormal = true; }}}, 1);
    NPCSpawner* first = Spawner(26);
    NPCSpawner* second = Spawner(26);
    first->Spawn(26);
    // Takes the first life past its opening second, so it is fully under way when it is cut off.
    Seconds(1.5f);
    second->Spawn(26);
    EXPECT_TRUE(first->Npcs.empty()) << "the one copy now lives for the second spawner";
    EXPECT_EQ(second->Npcs.size(), 1u);
    // The count goes from 1 to 0 as the first spawner gives the life up, and back to 1 for the
    // second.
    EXPECT_EQ(hub->zombieglobal, 1);
    EXPECT_EQ(hub->zombienormal, 1);
}

// A character handed out again after its death and removal stays in the world and in the counts: the
// removal of its earlier life must not take it 1.5 s into the new one.
TEST_F(SpawnRig, ReusedCharacterOutlivesTheRemovalOfItsEarlierBody) {
    BuildPools({{26, [](AI& a) { a.zombie = a.zombienormal = true; }}}, 1);
    NPCSpawner* s = Spawner(26);
    s->Spawn(26);
    Seconds(1.5f);
    // The pointer stays good for the whole test, because the pool has one copy and hands out the
    // same object again.
    AI* ai = s->Npcs.at(0).get();
    Kill(ai);
    Seconds(0.5f);
    // Half a second after the death, so the removal of the first body is still pending when the
    // new life starts.
    s->Spawn(26);
    // Runs well past the 1.5 s mark, so a removal left over from the earlier life would have shown
    // itself.
    Seconds(4.0f);
    EXPECT_TRUE(ai->gameObject()->activeInHierarchy());
    EXPECT_EQ(s->Npcs.size(), 1u);
    // The death brought the count down to 0 and the second spawn raised it to 1 again.
    EXPECT_EQ(hub->zombieglobal, 1);
}

// A pool whose template is not a character is the scene's mistake: the copy goes back and nothing is
// counted.
TEST_F(SpawnRig, APoolOfNonCharactersSpawnsNothing) {
    BuildPools({{1, {}}});
    GameObject* crate = GameObject::Create("Crate");
    crate->SetActive(false);
    // The pool filled at its start; the copy is put in by hand.
    pool->objRegistry[7].template_ = crate;
    pool->objRegistry[7].pooledObjs.push_back(
        Object::Instantiate(crate, Vector3::zero, Quaternion::identity));
    NPCSpawner* s = Spawner(7);
    LogCapture log;
    s->Spawn(7);
    EXPECT_TRUE(s->Npcs.empty());
    // Shows that the copy was put back: the pool had switched it on to hand it out.
    EXPECT_FALSE(pool->objRegistry[7].pooledObjs[0]->activeSelf());
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "without AI"));
}

TEST_F(SpawnRig, EmptyOrMissingPoolSpawnsNothing) {
    BuildPools({{1, {}}});
    // Index 5 lies inside the registry but has no template, while 99 lies beyond its 31 entries;
    // the two reach the missing object by different paths.
    NPCSpawner* empty = Spawner(5);
    NPCSpawner* outside = Spawner(99);
    LogCapture log;
    empty->Spawn(5);
    outside->Spawn(99);
    EXPECT_TRUE(empty->Npcs.empty());
    EXPECT_TRUE(outside->Npcs.empty());
    // Accepts a warning or an error, so the test does not fix how severely the pool reports it.
    EXPECT_GE(log.Count(LogSeverity::Warning) + log.Count(LogSeverity::Error), 1u);
    EXPECT_EQ(hub->zombieglobal, 0);
}

}  // namespace
