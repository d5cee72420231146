#include "game/framework/foundation/ZORTouchPad.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_ENUM(ZORTouchPad::AxisOption, "Both", "OnlyHorizontal", "OnlyVertical");
REGISTER_ENUM(ZORTouchPad::ControlStyle, "Absolute", "Relative", "Swipe");
REGISTER_COMPONENT(ZORTouchPad, Behaviour) {
    FIELDS(axesToUse, controlStyle, horizontalAxisName, verticalAxisName, Xsensitivity, Ysensitivity, m_Id,
           m_Dragging, m_Center, m_PreviousTouchPos, m_Image);
}
