#include "game/npc/NPCRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(NPCRegistry, Behaviour) {
    type.Field("Npcs", &NPCRegistry::Npcs)
        .Field("playerObj", &NPCRegistry::playerObj)
        .Field("playerTransform", &NPCRegistry::playerTransform)
        .Field("FPSWalker", &NPCRegistry::FPSWalker)
        .Field("nearestNpcDist", &NPCRegistry::nearestNpcDist)
        .Field("NpcDist", &NPCRegistry::NpcDist)
        .Field("playerDist", &NPCRegistry::playerDist)
        .Field("playerDistMod", &NPCRegistry::playerDistMod);
}
