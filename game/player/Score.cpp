#include "game/player/Score.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Score, Behaviour) {
    type.Field("score", &Score::score).Field("weapon", &Score::weapon);
}
