#include "game/npc/GrenadeObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/npc/ExplosiveObject.h"

REGISTER_COMPONENT(GrenadeObject, Behaviour) {
    FIELDS(startTime, ExplosiveObjectComponent, Sphere, boom);
}
