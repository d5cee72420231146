/*
 * At start the route is rebuilt from the direct children in child order, replacing whatever
 * wayPoints held before.
 */
#include "game/npc/WaypointGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WaypointGroup, Behaviour) {
    FIELDS(wayPoints, drawWaypoints, myTransform);
}

void WaypointGroup::Start() {
    myTransform = transform();
    wayPoints.clear();
    for (int i = 0; i < myTransform->childCount(); ++i) wayPoints.emplace_back(myTransform->GetChild(i));
}
