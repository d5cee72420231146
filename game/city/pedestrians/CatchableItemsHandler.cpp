#include "game/city/pedestrians/CatchableItemsHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/CatchableItem.h"

REGISTER_COMPONENT(CatchableItemsHandler, Behaviour) {
    FIELDS(CatchableItemMoney, probabilityToThrowSomething, CatchableItemMoneyIndex, CatchableItemMoneyList);
}
