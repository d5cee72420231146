#include "game/city/traffic/ComplexTrafficLightsGroup.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/ComplexTrafficLight.h"

REGISTER_COMPONENT(ComplexTrafficLightsGroup, Behaviour) {
    type.Field("inversed", &ComplexTrafficLightsGroup::inversed)
        .Field("timeInGreen", &ComplexTrafficLightsGroup::timeInGreen)
        .Field("timeInRed", &ComplexTrafficLightsGroup::timeInRed)
        .Field("timeInOrange", &ComplexTrafficLightsGroup::timeInOrange)
        .Field("firstTime", &ComplexTrafficLightsGroup::firstTime)
        .Field("ComplexTrafficLightList", &ComplexTrafficLightsGroup::ComplexTrafficLightList);
}
