#include "game/framework/foundation/ZORTouchPad.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_ENUM(ZORTouchPad::AxisOption, "Both", "OnlyHorizontal", "OnlyVertical");
REGISTER_ENUM(ZORTouchPad::ControlStyle, "Absolute", "Relative", "Swipe");
REGISTER_COMPONENT(ZORTouchPad, Behaviour) {
    type.Field("axesToUse", &ZORTouchPad::axesToUse)
        .Field("controlStyle", &ZORTouchPad::controlStyle)
        .Field("horizontalAxisName", &ZORTouchPad::horizontalAxisName)
        .Field("verticalAxisName", &ZORTouchPad::verticalAxisName)
        .Field("Xsensitivity", &ZORTouchPad::Xsensitivity)
        .Field("Ysensitivity", &ZORTouchPad::Ysensitivity)
        .Field("m_Id", &ZORTouchPad::m_Id)
        .Field("m_Dragging", &ZORTouchPad::m_Dragging)
        .Field("m_Center", &ZORTouchPad::m_Center)
        .Field("m_PreviousTouchPos", &ZORTouchPad::m_PreviousTouchPos)
        .Field("m_Image", &ZORTouchPad::m_Image);
}
