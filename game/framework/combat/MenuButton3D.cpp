#include "game/framework/combat/MenuButton3D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MenuButton3D, Button3D) {
    type.Field("hasMovementSpline", &MenuButton3D::hasMovementSpline)
        .Field("originalPosition", &MenuButton3D::originalPosition)
        .Field("originalRotation", &MenuButton3D::originalRotation)
        .Field("cameraSpline", &MenuButton3D::cameraSpline);
}
