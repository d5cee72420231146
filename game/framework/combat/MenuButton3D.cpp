#include "game/framework/combat/MenuButton3D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MenuButton3D, Button3D) {
    FIELDS(hasMovementSpline, originalPosition, originalRotation, cameraSpline);
}
