#include "game/npc/BreakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(BreakableObject, Behaviour) {
    type.Field("hitPoints", &BreakableObject::hitPoints)
        .Field("broken", &BreakableObject::broken)
        .Field("gasexplosive", &BreakableObject::gasexplosive)
        .Field("gasexplosivevip", &BreakableObject::gasexplosivevip)
        .Field("vip", &BreakableObject::vip)
        .Field("myTransform", &BreakableObject::myTransform)
        .Field("playerObj", &BreakableObject::playerObj)
        .Field("fps", &BreakableObject::fps)
        .Field("breakParticles", &BreakableObject::breakParticles)
        .Field("AIComponent", &BreakableObject::AIComponent)
        .Field("robot", &BreakableObject::robot)
        .Field("sloMoKillChance", &BreakableObject::sloMoKillChance);
}
