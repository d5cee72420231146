#include "game/player/bloodspl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(bloodspl, Behaviour) {
    FIELDS(bodies, bodiestransform, myTransform, decalbloodprivate, decal0, decal1, decal2, decal3, decal4,
           playerObj, startyes);
}
