#include "game/framework/foundation/ZORNewJoystick.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ZORNewJoystick, Behaviour) {
    type.Field("touchZone", &ZORNewJoystick::touchZone)
        .Field("hideJoystick", &ZORNewJoystick::hideJoystick)
        .Field("JoystickInput", &ZORNewJoystick::JoystickInput)
        .Field("startPos", &ZORNewJoystick::startPos)
        .Field("joystickImage", &ZORNewJoystick::joystickImage)
        .Field("originalPosition", &ZORNewJoystick::originalPosition)
        .Field("firstTime", &ZORNewJoystick::firstTime);
}
