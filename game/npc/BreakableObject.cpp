#include "game/npc/BreakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(BreakableObject, Behaviour) {
    FIELDS(hitPoints, broken, gasexplosive, gasexplosivevip, vip, myTransform, playerObj, fps, breakParticles,
           AIComponent, robot, sloMoKillChance);
}
