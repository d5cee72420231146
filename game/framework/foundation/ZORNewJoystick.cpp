#include "game/framework/foundation/ZORNewJoystick.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ZORNewJoystick, Behaviour) {
    FIELDS(touchZone, hideJoystick, JoystickInput, startPos, joystickImage, originalPosition, firstTime);
}
