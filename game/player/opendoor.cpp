#include "game/player/opendoor.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(opendoor, Behaviour) {
    type.Field("myTransform", &opendoor::myTransform)
        .Field("open", &opendoor::open)
        .Field("key", &opendoor::key)
        .Field("code", &opendoor::code)
        .Field("openSound", &opendoor::openSound)
        .Field("closeSound", &opendoor::closeSound)
        .Field("closedSound", &opendoor::closedSound)
        .Field("unlock", &opendoor::unlock);
}
