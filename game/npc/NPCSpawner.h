#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AI;
class FPSPlayer;
class GameObject;
class Transform;
class WaveManager;
class WaypointGroup;

// Spawn point that tops up its population of characters from the object pool.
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

    // minimal until the spawners land: the character leaves this spawner's list.
    void UnregisterSpawnedNPC(AI* NpcAI);
};
