#include "game/framework/foundation/DayNightHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(DayNightHandler, Behaviour) {
    FIELDS(staticTime, sunLight, moonLight, actualCycleState, cycleSpeed, minimunNightIntensity, fogEnabled,
           fogIntensity, day, night, airplane, daybool, nightbool, daysound, nigtsound, playerObj, moon2, fps,
           Cameramain, dayNightRotation, dayNightColor, sea, seamat, animationseaSpeed, sky,
           originalLightShadows, weHaveToEnableNightLights, weHaveToDisableNightLights,
           moonLightOriginalPosition, actualMoonYPosition, init);
}
