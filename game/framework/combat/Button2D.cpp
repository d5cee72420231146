#include "game/framework/combat/Button2D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Button2D, GenericButton) {
    FIELDS(debugEnabled, buttonActive, scaleFactor, detected, mouseIsOver, mousePosition2D, screenDimensions,
           mouseInScreenPosition, upLeftLimit, downRightLimit, counterBetweenPressions, totalTouchList);
}
