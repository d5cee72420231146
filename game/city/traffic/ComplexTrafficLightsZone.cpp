#include "game/city/traffic/ComplexTrafficLightsZone.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/ComplexTrafficLightsGroup.h"

REGISTER_COMPONENT(ComplexTrafficLightsZone, Behaviour) {
    FIELDS(synchronizationTime, timeInOrange, TrafficLightsGroupList);
}
