#include "game/npc/RemoveBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(RemoveBody, Behaviour) {
    FIELDS(startTime, bodyStayTime, vehicle, GunPickup);
}
