#include "game/city/pedestrians/CatchableItem.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(CatchableItem::cCatchableItem, "money", "firstaidkit", "ammunition");
REGISTER_COMPONENT(CatchableItem, Behaviour) {
    FIELDS(itemType, disableOnDistance, healthToRestore);
}
