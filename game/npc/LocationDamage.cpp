#include "game/npc/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"

REGISTER_COMPONENT(LocationDamage, Behaviour) {
    FIELDS(AIComponent, damageForce, damageMultiplier, brian, scream, screamState, myTransform, thisRigidBody,
           granny, sloMoKillChance, sloMoTime);
}
