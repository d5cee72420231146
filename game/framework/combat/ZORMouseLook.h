#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Transform;

// Mouse, drag and gyroscope look of the first-person controller: yaw turns the body, pitch the camera.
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

    // The camera's local Euler angles after the last look step.
    Vector3 CameraRotation() const { return lastEulerAngles; }

    void Init(Transform* character, Transform* camera);
    void LookRotation(Transform* character, Transform* camera, float XSensitivity, float YSensitivity,
                      bool enableGyroscopeToMoveCamera, bool enableManualJoystickToMoveCamera);
    void SetCursorLock(bool value);

    // Limits the pitch of `q` (a rotation about x) to MinimumX … MaximumX degrees.
    Quaternion ClampRotationAroundXAxis(Quaternion q) const;
};
