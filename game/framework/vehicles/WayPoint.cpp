#include "game/framework/vehicles/WayPoint.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WayPoint, Behaviour) {
    FIELDS(index, isACheckPoint, hideAnyway, showAnyway, nextWayPoint, realDirection);
}
