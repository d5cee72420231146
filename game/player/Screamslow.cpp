#include "game/player/Screamslow.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Screamslow, Behaviour) {
    FIELDS(otherfx);
}
