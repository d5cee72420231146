#include "game/menus/AdversitingHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(AdversitingHandler) {
    FIELDS(PerVideoMoneyIncrease, weCanSeeVideosNow, leftVideosToSee, actualPlayerMoney);
}
