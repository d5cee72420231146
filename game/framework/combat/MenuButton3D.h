#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/combat/Button3D.h"
#include "game/framework/foundation/GenericSplineFunction.h"

// Bobbing 3D button of the start menu.
class MenuButton3D : public ::Button3D {
  public:
    bool hasMovementSpline = true;
    Vector3 originalPosition;
    Quaternion originalRotation = Quaternion::identity;
    ::GenericSplineFunction cameraSpline;
};
