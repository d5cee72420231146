#include "game/menus/AdversitingHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(AdversitingHandler) {
    type.Field("PerVideoMoneyIncrease", &AdversitingHandler::PerVideoMoneyIncrease)
        .Field("weCanSeeVideosNow", &AdversitingHandler::weCanSeeVideosNow)
        .Field("leftVideosToSee", &AdversitingHandler::leftVideosToSee)
        .Field("actualPlayerMoney", &AdversitingHandler::actualPlayerMoney);
}
