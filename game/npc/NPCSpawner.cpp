#include "game/npc/NPCSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/menus/WaveManager.h"
#include "game/npc/AI.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(NPCSpawner, Behaviour) {
    type.Field("poolnumber", &NPCSpawner::poolnumber)
        .Field("maxActiveNpcs", &NPCSpawner::maxActiveNpcs)
        .Field("Npcs", &NPCSpawner::Npcs)
        .Field("pauseSpawning", &NPCSpawner::pauseSpawning)
        .Field("huntPlayer", &NPCSpawner::huntPlayer)
        .Field("NPCInstance", &NPCSpawner::NPCInstance)
        .Field("assault", &NPCSpawner::assault)
        .Field("swat", &NPCSpawner::swat)
        .Field("vehicle", &NPCSpawner::vehicle)
        .Field("vehiclecar", &NPCSpawner::vehiclecar)
        .Field("copsmg", &NPCSpawner::copsmg)
        .Field("nocopsmg", &NPCSpawner::nocopsmg)
        .Field("swatcop", &NPCSpawner::swatcop)
        .Field("noswatcop", &NPCSpawner::noswatcop)
        .Field("ordersoldier", &NPCSpawner::ordersoldier)
        .Field("ordercar", &NPCSpawner::ordercar)
        .Field("ordercarARMOR", &NPCSpawner::ordercarARMOR)
        .Field("robot", &NPCSpawner::robot)
        .Field("swattransdefault", &NPCSpawner::swattransdefault)
        .Field("ordertransdefault", &NPCSpawner::ordertransdefault)
        .Field("robot2", &NPCSpawner::robot2)
        .Field("myTransform", &NPCSpawner::myTransform)
        .Field("waypointGroup", &NPCSpawner::waypointGroup)
        .Field("firstWaypoint", &NPCSpawner::firstWaypoint)
        .Field("playerObj", &NPCSpawner::playerObj)
        .Field("fps", &NPCSpawner::fps)
        .Field("WaveManager", &NPCSpawner::WaveManager)
        .Field("NpcsToSpawn", &NPCSpawner::NpcsToSpawn)
        .Field("spawnDelay", &NPCSpawner::spawnDelay)
        .Field("unlimitedSpawning", &NPCSpawner::unlimitedSpawning)
        .Field("timeLeft", &NPCSpawner::timeLeft)
        .Field("AIcomponent", &NPCSpawner::AIcomponent)
        .Field("swattrans", &NPCSpawner::swattrans);
}
