#include "game/npc/NPCRegistry.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(NPCRegistry, Behaviour) {
    FIELDS(Npcs, playerObj, playerTransform, FPSWalker, nearestNpcDist, NpcDist, playerDist, playerDistMod);
}

// minimal until the characters land
void NPCRegistry::UnregisterNPC(AI* NpcAI) {
    std::erase_if(Npcs, [&](const Ref<AI>& a) { return a.get() == NpcAI; });
}
// end minimal until the characters land
