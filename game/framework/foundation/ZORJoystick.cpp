#include "game/framework/foundation/ZORJoystick.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ZORJoystick::AxisOption, "Both", "OnlyHorizontal", "OnlyVertical");
REGISTER_COMPONENT(ZORJoystick, Behaviour) {
    FIELDS(MovementRange, axesToUse, horizontalAxisName, verticalAxisName, m_StartPos, m_UseX, m_UseY);
}
