#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/combat/Button3D.h"
#include "game/framework/foundation/GenericSplineFunction.h"

// A 3D choice of the start menu: it bobs one unit up and down, spins while selected, and tells the menu
// when pressed.
class MenuButton3D : public ::Button3D {
  public:
    bool hasMovementSpline = true;
    Vector3 originalPosition;
    Quaternion originalRotation = Quaternion::identity;
    ::GenericSplineFunction cameraSpline;

    static constexpr float kSpinSpeed = 900.0f;
    static constexpr float kBobSpeed = 600.0f;

    void Load() override;
    void UpdateExtended() override;
    void DoWhenDetected() override;
    void ResetMissingScriptsFinderVariables() override { selected = false; }
};
