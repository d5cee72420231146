#include "game/player/Scoreheadshot.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Scoreheadshot, Behaviour) {
    FIELDS(score, weapon);
}
