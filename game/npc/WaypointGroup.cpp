#include "game/npc/WaypointGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WaypointGroup, Behaviour) {
    FIELDS(wayPoints, drawWaypoints, myTransform);
}
