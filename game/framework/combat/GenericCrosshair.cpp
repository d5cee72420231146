#include "game/framework/combat/GenericCrosshair.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericCrosshair, Behaviour) {
    type.Field("daySceneColor", &GenericCrosshair::daySceneColor)
        .Field("nightSceneColor", &GenericCrosshair::nightSceneColor)
        .Field("enemyDetectedColor", &GenericCrosshair::enemyDetectedColor)
        .Field("enemyDetectedSCale", &GenericCrosshair::enemyDetectedSCale)
        .Field("normalScale", &GenericCrosshair::normalScale)
        .Field("counterBetweenRays", &GenericCrosshair::counterBetweenRays)
        .Field("enemyDetected", &GenericCrosshair::enemyDetected)
        .Field("baseScale", &GenericCrosshair::baseScale)
        .Field("scaleMultiplier", &GenericCrosshair::scaleMultiplier);
}
