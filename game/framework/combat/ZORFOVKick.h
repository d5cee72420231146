#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Camera;

// Field-of-view kick while running: the view widens by FOVIncrease along IncreaseCurve, and narrows back.
struct ZORFOVKick {
    Ref<::Camera> Camera;
    float originalFov = 0.0f;
    float FOVIncrease = 3.0f;
    float TimeToIncrease = 1.0f;
    float TimeToDecrease = 1.0f;
    AnimationCurve IncreaseCurve;

    // False, with an error in the log, when the camera or the curve is missing: the kick cannot work.
    bool Setup(::Camera* camera);
    void ChangeCamera(::Camera* camera);
    Routine FOVKickUp();
    Routine FOVKickDown();

  private:
    // How far into the kick the current field of view is.
    float KickTime() const;
};
