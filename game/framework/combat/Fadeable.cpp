#include "game/framework/combat/Fadeable.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Fadeable, Behaviour) {
    type.Field("fading", &Fadeable::fading)
        .Field("speed", &Fadeable::speed)
        .Field("manual", &Fadeable::manual)
        .Field("childDifferential", &Fadeable::childDifferential);
}
