#include "game/player/opencommode.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(opencommode, Behaviour) {
    FIELDS(myTransform, open, pickupSound, fullSound, closeSound);
}
