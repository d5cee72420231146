#include "game/npc/WaypointGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WaypointGroup, Behaviour) {
    type.Field("wayPoints", &WaypointGroup::wayPoints)
        .Field("drawWaypoints", &WaypointGroup::drawWaypoints)
        .Field("myTransform", &WaypointGroup::myTransform);
}
