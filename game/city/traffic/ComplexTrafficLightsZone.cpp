/*
 * On waking, gives each light group below it the same time for green and red, so both phases last
 * equally long, plus the zone's orange time. The groups pass these on in their first Update.
 */
#include "game/city/traffic/ComplexTrafficLightsZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/ComplexTrafficLightsGroup.h"

REGISTER_COMPONENT(ComplexTrafficLightsZone, Behaviour) {
    FIELDS(synchronizationTime, timeInOrange, TrafficLightsGroupList);
}

void ComplexTrafficLightsZone::Awake() {
    TrafficLightsGroupList.clear();
    for (ComplexTrafficLightsGroup* group : GetComponentsInChildren<ComplexTrafficLightsGroup>(true)) {
        group->timeInGreen = synchronizationTime;
        group->timeInRed = synchronizationTime;
        group->timeInOrange = timeInOrange;
        TrafficLightsGroupList.push_back(group);
    }
}
