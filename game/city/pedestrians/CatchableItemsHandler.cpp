#include "game/city/pedestrians/CatchableItemsHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/CatchableItem.h"

REGISTER_COMPONENT(CatchableItemsHandler, Behaviour) {
    type.Field("CatchableItemMoney", &CatchableItemsHandler::CatchableItemMoney)
        .Field("probabilityToThrowSomething", &CatchableItemsHandler::probabilityToThrowSomething)
        .Field("CatchableItemMoneyIndex", &CatchableItemsHandler::CatchableItemMoneyIndex)
        .Field("CatchableItemMoneyList", &CatchableItemsHandler::CatchableItemMoneyList);
}
