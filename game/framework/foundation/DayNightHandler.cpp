#include "game/framework/foundation/DayNightHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(DayNightHandler, Behaviour) {
    type.Field("staticTime", &DayNightHandler::staticTime)
        .Field("sunLight", &DayNightHandler::sunLight)
        .Field("moonLight", &DayNightHandler::moonLight)
        .Field("actualCycleState", &DayNightHandler::actualCycleState)
        .Field("cycleSpeed", &DayNightHandler::cycleSpeed)
        .Field("minimunNightIntensity", &DayNightHandler::minimunNightIntensity)
        .Field("fogEnabled", &DayNightHandler::fogEnabled)
        .Field("fogIntensity", &DayNightHandler::fogIntensity)
        .Field("day", &DayNightHandler::day)
        .Field("night", &DayNightHandler::night)
        .Field("airplane", &DayNightHandler::airplane)
        .Field("daybool", &DayNightHandler::daybool)
        .Field("nightbool", &DayNightHandler::nightbool)
        .Field("daysound", &DayNightHandler::daysound)
        .Field("nigtsound", &DayNightHandler::nigtsound)
        .Field("playerObj", &DayNightHandler::playerObj)
        .Field("moon2", &DayNightHandler::moon2)
        .Field("fps", &DayNightHandler::fps)
        .Field("Cameramain", &DayNightHandler::Cameramain)
        .Field("dayNightRotation", &DayNightHandler::dayNightRotation)
        .Field("dayNightColor", &DayNightHandler::dayNightColor)
        .Field("sea", &DayNightHandler::sea)
        .Field("seamat", &DayNightHandler::seamat)
        .Field("animationseaSpeed", &DayNightHandler::animationseaSpeed)
        .Field("sky", &DayNightHandler::sky)
        .Field("originalLightShadows", &DayNightHandler::originalLightShadows)
        .Field("weHaveToEnableNightLights", &DayNightHandler::weHaveToEnableNightLights)
        .Field("weHaveToDisableNightLights", &DayNightHandler::weHaveToDisableNightLights)
        .Field("moonLightOriginalPosition", &DayNightHandler::moonLightOriginalPosition)
        .Field("actualMoonYPosition", &DayNightHandler::actualMoonYPosition)
        .Field("init", &DayNightHandler::init);
}
