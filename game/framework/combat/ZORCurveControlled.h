#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/math/Vector3.h"

class Camera;

// Head bob of the first-person controller: the camera sways along Bobcurve as the steps go.
struct ZORCurveControlled {
    float HorizontalBobRange = 0.33f;
    float VerticalBobRange = 0.33f;
    AnimationCurve Bobcurve =
        AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {1.5f, -1.0f}, {2.0f, 0.0f}});
    float VerticaltoHorizontalRatio = 1.0f;
    float m_CyclePositionX = 0.0f;
    float m_CyclePositionY = 0.0f;
    float m_BobBaseInterval = 0.0f;
    Vector3 m_OriginalCameraPosition;
    float m_Time = 0.0f;

    void Setup(::Camera* camera, float bobBaseInterval);
    // The camera's local position for this moment of the bob at `speed`; advances the cycle.
    Vector3 DoHeadBob(float speed);
};
