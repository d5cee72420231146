#include "game/city/traffic/ComplexTrafficLightsGroup.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/ComplexTrafficLight.h"

REGISTER_COMPONENT(ComplexTrafficLightsGroup, Behaviour) {
    FIELDS(inversed, timeInGreen, timeInRed, timeInOrange, firstTime, ComplexTrafficLightList);
}
