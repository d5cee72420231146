#include "game/framework/combat/GamePlayAreaDelimiter.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GamePlayAreaDelimiter, GenericGamePlayAreaDelimiter) {
    FIELDS(onExitMode);
}
