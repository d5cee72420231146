#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AI;
class FPSPlayer;
class GameObject;
class Transform;
class WaveManager;
class WaypointGroup;

// Spawn point that tops up its population of characters from the object pool. It works only while the
// player's spawn window is open: each frame of the window it works out its cap from the wanted level,
// the order pressure and the outbreak counters on the player, and spawns one character below the cap.
class NPCSpawner : public Behaviour {
  public:
    int poolnumber = 0;
    int maxActiveNpcs = 10;
    std::vector<Ref<AI>> Npcs;
    bool pauseSpawning = false;
    bool huntPlayer = false;
    Ref<GameObject> NPCInstance;
    bool assault = false;
    bool swat = false;
    bool vehicle = false;
    bool vehiclecar = false;
    bool copsmg = false;
    bool nocopsmg = false;
    bool swatcop = false;
    bool noswatcop = false;
    bool ordersoldier = false;
    bool ordercar = false;
    bool ordercarARMOR = false;
    bool robot = false;
    Ref<Transform> swattransdefault;
    Ref<Transform> ordertransdefault;
    Ref<Transform> robot2;
    Ref<Transform> myTransform;
    Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<::WaveManager> WaveManager;
    int NpcsToSpawn = 1000;
    float spawnDelay = 30.0f;
    bool unlimitedSpawning = true;
    float timeLeft = 0.0f;
    Ref<AI> AIcomponent;
    Ref<Transform> swattrans;

    // The pools of the outbreak: bosses 19 to 25, ordinary zombies 26 to 30.
    static constexpr int kFirstBossPool = 19;
    static constexpr int kLastBossPool = 25;
    static constexpr int kFirstZombiePool = 26;
    static constexpr int kLastZombiePool = 30;
    // City spawners stand at one of two places along x (local), following `FPSPlayer.spawn2`; another
    // city sets its own.
    float cityX = -560.0f;
    float cityX2 = 890.0f;
    float cityY = 24.67f;

    void Start() override;
    // The per-frame step; does nothing outside the spawn window.
    void Update() override;

    // One character from pool i99, placed, counted, given its hit points and started.
    void Spawn(int i99);
    // The character leaves this spawner's list; a kill counts for the wave manager.
    void UnregisterSpawnedNPC(AI* NpcAI);
    // Waits 10 s, then switches off the spawner's parent object.
    Routine delayup();

  private:
    void ApplyPolicePressure(float pw);
    void ApplyFootPolice(float pw);
    void ApplyPoliceCars(float pw);
    void ApplyOrderPressure();
    void ApplyOutbreakCaps();
    bool IsCitySpawner() const;
    void FollowSpawnSet();
    void PlaceAtDropPoint(GameObject* npc) const;
    // An object the pool hands out while its earlier life still runs leaves that life first, so no list
    // keeps it twice and no counter keeps its old count.
    static void EndEarlierLife(AI* ai, bool wasAlive);
    void EndLife(AI* ai, bool wasAlive);
    void CountIn(const AI& ai, int delta) const;
    void SetHitPoints(AI& ai) const;
    void ForgetEndedLives();
};
