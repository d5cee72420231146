#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

class Camera;

// Field-of-view kick while running.
struct ZORFOVKick {
    Ref<::Camera> Camera;
    float originalFov = 0.0f;
    float FOVIncrease = 3.0f;
    float TimeToIncrease = 1.0f;
    float TimeToDecrease = 1.0f;
    AnimationCurve IncreaseCurve;
};
