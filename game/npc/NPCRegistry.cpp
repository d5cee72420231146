#include "game/npc/NPCRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(NPCRegistry, Behaviour) {
    FIELDS(Npcs, playerObj, playerTransform, FPSWalker, nearestNpcDist, NpcDist, playerDist, playerDistMod);
}
