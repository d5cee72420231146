#include "game/framework/vehicles/WayPoint.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WayPoint, Behaviour) {
    type.Field("index", &WayPoint::index)
        .Field("isACheckPoint", &WayPoint::isACheckPoint)
        .Field("hideAnyway", &WayPoint::hideAnyway)
        .Field("showAnyway", &WayPoint::showAnyway)
        .Field("nextWayPoint", &WayPoint::nextWayPoint)
        .Field("realDirection", &WayPoint::realDirection);
}
