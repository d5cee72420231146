#include "game/framework/combat/Button2D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Button2D, GenericButton) {
    type.Field("debugEnabled", &Button2D::debugEnabled)
        .Field("buttonActive", &Button2D::buttonActive)
        .Field("scaleFactor", &Button2D::scaleFactor)
        .Field("detected", &Button2D::detected)
        .Field("mouseIsOver", &Button2D::mouseIsOver)
        .Field("mousePosition2D", &Button2D::mousePosition2D)
        .Field("screenDimensions", &Button2D::screenDimensions)
        .Field("mouseInScreenPosition", &Button2D::mouseInScreenPosition)
        .Field("upLeftLimit", &Button2D::upLeftLimit)
        .Field("downRightLimit", &Button2D::downRightLimit)
        .Field("counterBetweenPressions", &Button2D::counterBetweenPressions)
        .Field("totalTouchList", &Button2D::totalTouchList);
}
