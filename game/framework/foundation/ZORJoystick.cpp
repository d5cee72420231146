#include "game/framework/foundation/ZORJoystick.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ZORJoystick::AxisOption, "Both", "OnlyHorizontal", "OnlyVertical");
REGISTER_COMPONENT(ZORJoystick, Behaviour) {
    type.Field("MovementRange", &ZORJoystick::MovementRange)
        .Field("axesToUse", &ZORJoystick::axesToUse)
        .Field("horizontalAxisName", &ZORJoystick::horizontalAxisName)
        .Field("verticalAxisName", &ZORJoystick::verticalAxisName)
        .Field("m_StartPos", &ZORJoystick::m_StartPos)
        .Field("m_UseX", &ZORJoystick::m_UseX)
        .Field("m_UseY", &ZORJoystick::m_UseY);
}
