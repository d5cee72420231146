#include "game/player/Score.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Score, Behaviour) {
    FIELDS(score, weapon);
}
