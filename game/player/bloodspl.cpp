#include "game/player/bloodspl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(bloodspl, Behaviour) {
    type.Field("bodies", &bloodspl::bodies)
        .Field("bodiestransform", &bloodspl::bodiestransform)
        .Field("myTransform", &bloodspl::myTransform)
        .Field("decalbloodprivate", &bloodspl::decalbloodprivate)
        .Field("decal0", &bloodspl::decal0)
        .Field("decal1", &bloodspl::decal1)
        .Field("decal2", &bloodspl::decal2)
        .Field("decal3", &bloodspl::decal3)
        .Field("decal4", &bloodspl::decal4)
        .Field("playerObj", &bloodspl::playerObj)
        .Field("startyes", &bloodspl::startyes);
}
