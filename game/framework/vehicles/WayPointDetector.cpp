#include "game/framework/vehicles/WayPointDetector.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/WayPoint.h"

REGISTER_COMPONENT(WayPointDetector, GenericCameraCollisionIgnorer) {
    FIELDS(wayPoint);
}
