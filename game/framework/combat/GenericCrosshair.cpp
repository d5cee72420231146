#include "game/framework/combat/GenericCrosshair.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericCrosshair, Behaviour) {
    FIELDS(daySceneColor, nightSceneColor, enemyDetectedColor, enemyDetectedSCale, normalScale,
           counterBetweenRays, enemyDetected, baseScale, scaleMultiplier);
}
