#include "game/framework/combat/MiniMapHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/combat/IndicatorsHandler.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/combat/MinimapBase.h"

REGISTER_COMPONENT(MiniMapHandler, Behaviour) {
    type.Field("distanceFromPlayer", &MiniMapHandler::distanceFromPlayer)
        .Field("maximunDistanceFromPlayer", &MiniMapHandler::maximunDistanceFromPlayer)
        .Field("playerTransform", &MiniMapHandler::playerTransform)
        .Field("indicatorList", &MiniMapHandler::indicatorList)
        .Field("hideIfIsBeyondRadious", &MiniMapHandler::hideIfIsBeyondRadious)
        .Field("timeBeforeShowIndicatorsFirstTime", &MiniMapHandler::timeBeforeShowIndicatorsFirstTime)
        .Field("mapRect", &MiniMapHandler::mapRect)
        .Field("miniMapBase", &MiniMapHandler::miniMapBase)
        .Field("indicatorsHandler", &MiniMapHandler::indicatorsHandler)
        .Field("actualRadious", &MiniMapHandler::actualRadious);
}
