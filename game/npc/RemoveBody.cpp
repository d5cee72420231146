#include "game/npc/RemoveBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(RemoveBody, Behaviour) {
    type.Field("startTime", &RemoveBody::startTime)
        .Field("bodyStayTime", &RemoveBody::bodyStayTime)
        .Field("vehicle", &RemoveBody::vehicle)
        .Field("GunPickup", &RemoveBody::GunPickup);
}
