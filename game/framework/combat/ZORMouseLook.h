#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Mouse and stick look of the first-person controller.
struct ZORMouseLook {
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    bool smooth = false;
    float smoothTime = 5.0f;
    bool lockCursor = true;
    Quaternion m_CharacterTargetRot = Quaternion::identity;
    Quaternion m_CameraTargetRot = Quaternion::identity;
    Vector3 lastEulerAngles;
};
