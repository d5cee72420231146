/*
 * Keeps a spawn point stocked with pooled characters. While the player's spawn window is open,
 * Update derives the cap from the wanted level, the order pressure and the outbreak counters,
 * drops ended lives from the list, and calls Spawn when the list is shorter than the cap. Spawn
 * fetches an object, closes the life it may still be leading, places it, lists it and raises the
 * counts kept on the player. Those counts feed into the next caps, so a life that raised them must
 * lower them once, through its death or through EndLife.
 */
#include "game/npc/NPCSpawner.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/WaveManager.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/KelObjectPool.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(NPCSpawner, Behaviour) {
    FIELDS(poolnumber, maxActiveNpcs, Npcs, pauseSpawning, huntPlayer, NPCInstance, assault, swat, vehicle,
           vehiclecar, copsmg, nocopsmg, swatcop, noswatcop, ordersoldier, ordercar, ordercarARMOR, robot,
           swattransdefault, ordertransdefault, robot2, myTransform, waypointGroup, firstWaypoint, playerObj,
           fps, WaveManager, NpcsToSpawn, spawnDelay, unlimitedSpawning, timeLeft, AIcomponent, swattrans,
           cityX, cityX2, cityY);
    METHODS(Spawn, delayup);
}

namespace {

// Police pressure by wanted level: the highest row the level exceeds sets the caps of the pistol and
// machine-gun tiers and the pedestrians' cap.
struct PoliceRow {
    float above;
    int pistolCap;
    int machineGunCap;
    int pedestrianCap;
};
// Rows stand in ascending order of `above`, because ApplyFootPolice walks them all and lets the
// last match win.
constexpr std::array<PoliceRow, 4> kPoliceRows{{
    {0.05f, 1, 0, 4},
    {0.3f, 2, 0, 3},
    {0.6f, 1, 1, 2},
    {0.9f, 0, 2, 1},
}};
constexpr float kBackupLevel = 0.99f;
constexpr float kPoliceCarLevel = 0.05f;
constexpr float kHeavyPoliceLevel = 0.6f;
constexpr int kPedestriansCalm = 5;
constexpr int kPedestriansCrowded = 1;
constexpr int kManyOfficers = 4;  // above this many officers the streets empty and the order holds back
// The streets thin out from the fifth zombie on, one zombie earlier than the draw among the pools,
// which starts at the sixth.
constexpr int kManyZombies = 4;
constexpr int kHighOrderSearch = 2;
constexpr int kZombieCrowd = 5;  // above this many zombies only one drawn pool tops up, and only when
                                 // no ordinary zombie is left
constexpr int kOrdinaryZombieCap = 6;
constexpr float kDelayUpWait = 10.0f;

// Hit points by kind; every value of the police and the order grows by 10 per mission played.
constexpr float kUnkillable = 200000.0f;
constexpr float kZombie = 200.0f;
constexpr float kTyrant = 3000.0f;
constexpr float kInfernal = 1000.0f;
constexpr float kWatcher = 2000.0f;
constexpr float kDefenceZombie = 500.0f;
constexpr float kDefenceKatana = 300.0f;
constexpr float kSoldier = 500.0f;
constexpr float kOfficer = 200.0f;
constexpr float kArmouredOfficer = 500.0f;
constexpr float kPoliceVehicle = 3500.0f;
constexpr float kPoliceCar = 1000.0f;
constexpr float kHeavyPoliceCar = 2500.0f;
constexpr float kOrderCar = 1000.0f;
constexpr float kArmouredOrderCar = 2500.0f;
constexpr float kPerMission = 10.0f;

// The live counts on the player that a zombie-group character adds to while it lives.
struct KindCount {
    bool AI::*flag;
    int FPSPlayer::*count;
    bool objective;  // the outbreak mission marks this kind as its target
};
// CountIn and SetHitPoints both read this table, so one entry decides how a kind is counted up,
// counted down and marked as a target. A character with several flags set moves several counts.
constexpr std::array<KindCount, 9> kKindCounts{{
    {&AI::watcher, &FPSPlayer::eyes, true},
    {&AI::infernal, &FPSPlayer::infernaldog, true},
    {&AI::horror, &FPSPlayer::ripper, true},
    {&AI::dog, &FPSPlayer::dogzombie, false},
    {&AI::katana, &FPSPlayer::destroyer, true},
    {&AI::fighterbool, &FPSPlayer::rock, true},
    {&AI::tyrantbool, &FPSPlayer::assassin, true},
    {&AI::zombienormal, &FPSPlayer::zombienormal, false},
    {&AI::soldier, &FPSPlayer::soldier, false},
}};

// An order car that also carries `swat` is left out, so it raises only an order-car count.
bool IsOfficer(const AI& ai) {
    return ai.swat && !ai.ordercar;
}

bool Alive(const AI& ai) {
    const CharacterDamage* damage = ai.gameObject()->GetComponent<CharacterDamage>();
    return damage && damage->hitPoints > 0.0f;
}

// Whether each pooled object of one pool is alive, taken before a fetch: handing an object out runs its
// enable set-up, which gives it fresh hit points.
std::map<const GameObject*, bool> LivesOfPool(const KelObjectPool* pool, int index) {
    std::map<const GameObject*, bool> lives;
    // An index outside the registry gives an empty map instead of a bad access; Spawn reads a
    // missing entry as no earlier life.
    if (!pool || index < 0 || index >= static_cast<int>(pool->objRegistry.size())) return lives;
    for (const Ref<GameObject>& obj : pool->objRegistry[static_cast<size_t>(index)].pooledObjs)
        if (const AI* ai = obj ? obj->GetComponent<AI>() : nullptr) lives[obj.get()] = Alive(*ai);
    return lives;
}

}  // namespace

void NPCSpawner::Start() {
    // Overrides the configured cap, so an assault spawner stays empty until a police rule raises
    // it. At level 0.04, below the first row, it is still 0.
    if (assault) maxActiveNpcs = 0;
    if (!playerObj) playerObj = CameraControl::MainCameraPlayer();
    if (playerObj && !fps) fps = playerObj->GetComponent<FPSPlayer>();
    if (!fps)
        Debug::LogWarning("NPCSpawner '" + gameObject()->name() +
                          "': no player found through \"Main Camera\"; it never spawns");
    myTransform = transform();
}

// The cap steps run in sequence and a later one may overwrite an earlier one. Ended lives are
// dropped before the size is compared, or they would hold a place for another frame, and the spawn
// set is followed before Spawn reads the position.
void NPCSpawner::Update() {
    if (!fps || !fps->activespawner) return;
    if (assault && fps->police)
        ApplyPolicePressure(fps->policefloat);
    else
        fps->predestianmax = fps->zombieglobal > kManyZombies || fps->ordersearch > kHighOrderSearch
                                 ? kPedestriansCrowded
                                 : kPedestriansCalm;
    ApplyOrderPressure();
    ApplyOutbreakCaps();
    ForgetEndedLives();
    pauseSpawning = static_cast<int>(Npcs.size()) >= maxActiveNpcs;
    if (IsCitySpawner()) FollowSpawnSet();
    if (!pauseSpawning) Spawn(poolnumber);
}

// ---- Caps ---------------------------------------------------------------------------------------------

void NPCSpawner::ApplyPolicePressure(float pw) {
    // No row matches a level of 0, so without this branch the last cap written would stay.
    if (pw <= 0.0f) {
        maxActiveNpcs = 0;
        fps->predestianmax = kPedestriansCalm;
        return;
    }
    if (!vehicle && !vehiclecar)
        ApplyFootPolice(pw);
    else
        ApplyPoliceCars(pw);
}

void NPCSpawner::ApplyFootPolice(float pw) {
    // With both tier flags set, or neither, the spawner's cap is left as it was.
    const bool pistolTier = nocopsmg && !copsmg;
    const bool machineGunTier = copsmg && !nocopsmg;
    // There is no break after a match: at 0.7 three rows match, and the third leaves pistol cap 1,
    // machine-gun cap 1 and pedestrian cap 2. A level equal to `above` has not yet reached that
    // row.
    for (const PoliceRow& row : kPoliceRows) {
        if (pw <= row.above) continue;
        if (pistolTier) maxActiveNpcs = row.pistolCap;
        if (machineGunTier) maxActiveNpcs = row.machineGunCap;
        fps->predestianmax = row.pedestrianCap;
    }
    if (pw > kPoliceRows.back().above && !fps->policebackupplay && pw > kBackupLevel) fps->policebackupon();
    // Stands after the rows to override them: at 0.5 with five officers the pedestrian cap goes
    // from 3 to 1.
    if (fps->policeman > kManyOfficers) fps->predestianmax = kPedestriansCrowded;
}

// Where no condition holds, the cap keeps its last value. The pedestrian cap is not touched for
// cars.
void NPCSpawner::ApplyPoliceCars(float pw) {
    if (vehicle) {
        if (pw > kHeavyPoliceLevel) maxActiveNpcs = 1;
        return;
    }
    const bool plainCar = noswatcop && !swatcop;
    const bool swatCar = swatcop && !noswatcop;
    if (pw > kPoliceCarLevel) {
        if (swatCar) maxActiveNpcs = 0;
        if (plainCar) maxActiveNpcs = 1;
    }
    // Must follow the low-level rule, whose 0 it lifts for the swat car: at 0.7 the cap is set to
    // 0 and then to 1.
    if (pw > kHeavyPoliceLevel && (swatCar || plainCar)) maxActiveNpcs = 1;
}

void NPCSpawner::ApplyOrderPressure() {
    const int s = fps->ordersearch;
    const int c = fps->policeman;
    // Combinations that match no line keep the previous cap, for instance search 2 with three
    // officers.
    if (ordersoldier) {
        if (s == 0 || c > kManyOfficers) maxActiveNpcs = 0;
        if (s == 1 && c < 3) maxActiveNpcs = 1;
        if (s == 2 && c < 2) maxActiveNpcs = 2;
        if (s > 2 && c < 1) maxActiveNpcs = 3;
    }
    if (ordercar) maxActiveNpcs = s >= 1 && c < 3 ? 1 : 0;
    if (ordercarARMOR) maxActiveNpcs = s >= 3 && c < 3 ? 1 : 0;
}

void NPCSpawner::ApplyOutbreakCaps() {
    const FPSPlayer& p = *fps;
    if (poolnumber >= kFirstBossPool && poolnumber <= kLastBossPool) {
        // Entries stand in pool order, because the index is the distance from the first boss pool:
        // pool 22 reads the fourth entry, `zombieson`.
        const std::array<bool, kLastBossPool - kFirstBossPool + 1> wanted{
            p.watchernumber > 0,   p.infernalnumber > 0, p.rippernumber > 0,  p.zombieson,
            p.destroyernumber > 0, p.rocknumber > 0,     p.assassinnumber > 0};
        maxActiveNpcs = wanted[static_cast<size_t>(poolnumber - kFirstBossPool)] ? 1 : 0;
        return;
    }
    if (poolnumber < kFirstZombiePool || poolnumber > kLastZombiePool) return;
    if (p.zombieglobal <= kZombieCrowd) {
        maxActiveNpcs = p.zombienormal < kOrdinaryZombieCap && p.zombieson ? 1 : 0;
    } else if (p.zombienormal > 0) {
        maxActiveNpcs = 0;
    } else {
        // The upper bound is exclusive, hence the + 1. Each spawner draws for itself, so in one
        // frame several pools may match, or none.
        const int drawn = Random::Range(kFirstZombiePool, kLastZombiePool + 1);
        maxActiveNpcs = p.zombieson && drawn == poolnumber ? 1 : 0;
    }
}

bool NPCSpawner::IsCitySpawner() const {
    return !assault && !ordersoldier && !ordercar && !ordercarARMOR;
}

void NPCSpawner::FollowSpawnSet() {
    const Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(fps->spawn2 ? cityX2 : cityX, cityY, local.z));
}

// ---- Spawning -----------------------------------------------------------------------------------------

void NPCSpawner::Spawn(int i99) {
    KelObjectPool* pool = KelObjectPool::instance.get();
    if (!pool) {
        Debug::LogWarning("NPCSpawner '" + gameObject()->name() + "': no object pool in the scene");
        return;
    }
    const std::map<const GameObject*, bool> lives = LivesOfPool(pool, i99);
    GameObject* npc = pool->SpawnPooledObj(i99, transform()->position(), transform()->rotation());
    // An empty pool, or one whose copies were destroyed, gives nothing; the pool has said so.
    if (!npc) return;
    AI* ai = npc->GetComponent<AI>();
    if (!ai || !npc->GetComponent<CharacterDamage>()) {
        Debug::LogWarning("NPCSpawner: pool " + std::to_string(i99) + " holds '" + npc->name() +
                          "' without AI and CharacterDamage; it is put back");
        pool->RecyclePooledObj(i99, npc);
        return;
    }
    // Works through the owner still stored in the character, so it must come before the new owner,
    // list entry and counts are written below.
    if (auto earlier = lives.find(npc); earlier != lives.end()) EndEarlierLife(ai, earlier->second);
    // Switching off, moving and switching on again lets the enable set-up run at the final
    // position. That set-up also renews the hit points, so SetHitPoints has to come later.
    npc->SetActive(false);
    PlaceAtDropPoint(npc);
    npc->SetActive(true);
    NPCInstance = npc;
    Npcs.push_back(ai);
    ai->NPCSpawnerComponent = this;
    if (huntPlayer) ai->huntPlayer = true;
    CountIn(*ai, +1);
    SetHitPoints(*ai);
    ai->waypointGroup = waypointGroup;
    ai->firstWaypoint = firstWaypoint;
    ai->walkOnPatrol = false;
    ai->standWatch = false;
    StartRoutine(ai->delayspawn());
}

// Without a matching flag and point the character stays at the spawner's own position. The blocks
// run in order, so a later one overrides an earlier one.
void NPCSpawner::PlaceAtDropPoint(GameObject* npc) const {
    Transform* t = npc->transform();
    if (swat) {
        if (fps && fps->copcaractive)
            t->SetPosition(fps->copcartransform);
        else if (swattransdefault)
            t->SetPosition(swattransdefault->position());
    }
    if (ordersoldier) {
        if (fps && fps->ordercaractive)
            t->SetPosition(fps->ordercartransform);
        else if (ordertransdefault)
            t->SetPosition(ordertransdefault->position());
    }
    if (robot && robot2 && Random::Range(0, 2) == 1) t->SetPosition(robot2->position());
}

void NPCSpawner::EndEarlierLife(AI* ai, bool wasAlive) {
    NPCSpawner* owner = ai->NPCSpawnerComponent.get();
    if (owner) owner->EndLife(ai, wasAlive);
}

// A life that ends without a death (the character handed out again, or switched off while alive) pays
// no reward and counts no kill for the waves; only the counts it raised come down again. One that ended
// in a death before its life began is only taken off the list: its death lowered the counts.
void NPCSpawner::EndLife(AI* ai, bool wasAlive) {
    // A character no longer listed is left alone, which keeps its counts from being lowered a
    // second time.
    auto listed = std::find(Npcs.begin(), Npcs.end(), Ref<AI>(ai));
    if (listed == Npcs.end()) return;
    Npcs.erase(listed);
    if (wasAlive) CountIn(*ai, -1);
}

// A character killed before its life began is not taken off the list by its death, and one switched off
// while listed never is: neither may hold a place under the cap.
void NPCSpawner::ForgetEndedLives() {
    std::erase_if(Npcs, [](const Ref<AI>& a) { return !a; });
    // Gathered first, because EndLife erases from the list this loop is walking.
    std::vector<AI*> ended;
    for (const Ref<AI>& a : Npcs)
        if (!a->gameObject()->activeInHierarchy() || !Alive(*a)) ended.push_back(a.get());
    for (AI* ai : ended) EndLife(ai, !ai->gameObject()->activeInHierarchy() && Alive(*ai));
}

void NPCSpawner::CountIn(const AI& ai, int delta) const {
    if (!fps) return;
    FPSPlayer& p = *fps;
    // A soldier raises its own count but not `zombieglobal`, so soldiers do not push the zombie
    // pools into the draw.
    if (ai.zombie) {
        if (!ai.soldier) p.zombieglobal += delta;
        for (const KindCount& k : kKindCounts)
            if (ai.*k.flag) p.*k.count += delta;
    }
    if (IsOfficer(ai)) p.policeman += delta;
    if (ai.ordercar) (ai.ordercararmor ? p.ordercarARMOR : p.ordercar) += delta;
}

// Later assignments overwrite earlier ones: a watcher that is also a defence zombie ends at 500,
// not 2000. Spawn has already checked that CharacterDamage exists.
void NPCSpawner::SetHitPoints(AI& ai) const {
    CharacterDamage* damage = ai.gameObject()->GetComponent<CharacterDamage>();
    const float missions = static_cast<float>(KeyValueStore::GetInt(StoreKeys::kRealMission)) * kPerMission;
    float hp = damage->hitPoints;
    // A robot that is not an alien skips this line and keeps the hit points from its enable
    // set-up.
    if ((!ai.robot || ai.alien) && !ai.swat) hp = kUnkillable;
    if (ai.zombie) {
        for (const KindCount& k : kKindCounts)
            if (k.objective && ai.*k.flag) ai.targetobjective = true;
        hp = kZombie;
        if (ai.tyrant) hp = kTyrant;
        if (ai.infernal) hp = kInfernal;
        if (ai.watcher) hp = kWatcher;
        if (ai.defensezombie) hp = ai.katana ? kDefenceKatana : kDefenceZombie;
        if (ai.soldier) hp = kSoldier + missions;
    }
    if (IsOfficer(ai)) {
        ai.factionNum = 3;
        if (!ai.vehicle)
            hp = (ai.swatarmor ? kArmouredOfficer : kOfficer) + missions;
        else if (!ai.vehiclecar)
            hp = kPoliceVehicle + missions;
        else
            hp = (ai.carcopnormal ? kPoliceCar : kHeavyPoliceCar) + missions;
    }
    // Replaces the unkillable value set above: after two missions a plain order car has 1000 + 20
    // = 1020.
    if (ai.ordercar) {
        ai.factionNum = 3;
        hp = (ai.ordercararmor ? kArmouredOrderCar : kOrderCar) + missions;
    }
    damage->hitPoints = hp;
}

// An unlisted character returns before the kill is added, so reporting the same death twice counts
// once.
void NPCSpawner::UnregisterSpawnedNPC(AI* NpcAI) {
    auto it = std::find_if(Npcs.begin(), Npcs.end(), [&](const Ref<AI>& a) { return a.get() == NpcAI; });
    if (it == Npcs.end()) return;
    Npcs.erase(it);
    if (WaveManager && WaveManager->enabled()) ++WaveManager->killedNpcs;
}

// The parent is looked up after the wait, and without one nothing is switched off.
Routine NPCSpawner::delayup() {
    co_await WaitForSeconds(kDelayUpWait);
    if (Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}
