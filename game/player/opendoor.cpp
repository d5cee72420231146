#include "game/player/opendoor.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(opendoor, Behaviour) {
    FIELDS(myTransform, open, key, code, openSound, closeSound, closedSound, unlock);
}
