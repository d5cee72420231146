/*
 * Collects the lights below the object on waking, then on the first update copies one set of
 * timings into them and restarts each at green. Because the copy waits for that update, timings
 * written into the group before then, such as by a zone's Awake, still reach the lights.
 */
#include "game/city/traffic/ComplexTrafficLightsGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/ComplexTrafficLight.h"

REGISTER_COMPONENT(ComplexTrafficLightsGroup, Behaviour) {
    FIELDS(inversed, timeInGreen, timeInRed, timeInOrange, firstTime, ComplexTrafficLightList);
}

void ComplexTrafficLightsGroup::Awake() {
    ComplexTrafficLightList.clear();
    for (ComplexTrafficLight* light : GetComponentsInChildren<ComplexTrafficLight>(true))
        ComplexTrafficLightList.push_back(light);
}

// On the first frame every light takes the group's timings and starts its cycle again, so they switch
// together.
void ComplexTrafficLightsGroup::Update() {
    if (!firstTime) return;
    firstTime = false;
    for (const Ref<ComplexTrafficLight>& light : ComplexTrafficLightList) {
        // An empty reference is passed over, so one lost light does not stop the rest from being
        // set.
        if (!light) continue;
        light->inversed = inversed;
        light->timeInOrange = timeInOrange;
        light->timeInGreen = timeInGreen;
        light->timeInRed = timeInRed;
        light->state = GenericTrafficLightBase::cState::green;
        light->SetInitialState();
    }
}
