#include "game/framework/combat/Fadeable.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Fadeable, Behaviour) {
    FIELDS(fading, speed, manual, childDifferential);
}
