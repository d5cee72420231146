#include "game/npc/NPCSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/menus/WaveManager.h"
#include "game/npc/AI.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(NPCSpawner, Behaviour) {
    FIELDS(poolnumber, maxActiveNpcs, Npcs, pauseSpawning, huntPlayer, NPCInstance, assault, swat, vehicle,
           vehiclecar, copsmg, nocopsmg, swatcop, noswatcop, ordersoldier, ordercar, ordercarARMOR, robot,
           swattransdefault, ordertransdefault, robot2, myTransform, waypointGroup, firstWaypoint, playerObj,
           fps, WaveManager, NpcsToSpawn, spawnDelay, unlimitedSpawning, timeLeft, AIcomponent, swattrans);
}

// minimal until the spawners land
void NPCSpawner::UnregisterSpawnedNPC(AI* NpcAI) {
    auto it = std::find_if(Npcs.begin(), Npcs.end(), [&](const Ref<AI>& a) { return a.get() == NpcAI; });
    if (it == Npcs.end()) return;
    Npcs.erase(it);
    if (WaveManager && WaveManager->enabled()) ++WaveManager->killedNpcs;
}
// end minimal until the spawners land
