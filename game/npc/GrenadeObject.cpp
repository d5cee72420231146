#include "game/npc/GrenadeObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/npc/ExplosiveObject.h"

REGISTER_COMPONENT(GrenadeObject, Behaviour) {
    type.Field("startTime", &GrenadeObject::startTime)
        .Field("ExplosiveObjectComponent", &GrenadeObject::ExplosiveObjectComponent)
        .Field("Sphere", &GrenadeObject::Sphere)
        .Field("boom", &GrenadeObject::boom);
}
