#include "game/player/Scoreheadshot.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Scoreheadshot, Behaviour) {
    type.Field("score", &Scoreheadshot::score).Field("weapon", &Scoreheadshot::weapon);
}
