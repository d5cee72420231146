#include "game/framework/combat/MiniMapHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/combat/IndicatorsHandler.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/combat/MinimapBase.h"

REGISTER_COMPONENT(MiniMapHandler, Behaviour) {
    FIELDS(distanceFromPlayer, maximunDistanceFromPlayer, playerTransform, indicatorList,
           hideIfIsBeyondRadious, timeBeforeShowIndicatorsFirstTime, mapRect, miniMapBase, indicatorsHandler,
           actualRadious);
}
