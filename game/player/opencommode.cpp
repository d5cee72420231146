#include "game/player/opencommode.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(opencommode, Behaviour) {
    type.Field("myTransform", &opencommode::myTransform)
        .Field("open", &opencommode::open)
        .Field("pickupSound", &opencommode::pickupSound)
        .Field("fullSound", &opencommode::fullSound)
        .Field("closeSound", &opencommode::closeSound);
}
