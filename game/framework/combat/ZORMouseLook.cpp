/*
 * Turns look input into a yaw for the body and a pitch for the camera. Init takes the starting
 * rotations and must run before the first LookRotation, or the view jumps to the default targets.
 * LookRotation then adds input to the stored targets and writes them to the transforms, so a
 * rotation applied elsewhere is overridden until Init is called again.
 */
#include "game/framework/combat/ZORMouseLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Cursor.h"
#include "engine/services/Input.h"

REGISTER_STRUCT(ZORMouseLook) {
    FIELDS(clampVerticalRotation, MinimumX, MaximumX, smooth, smoothTime, lockCursor, m_CharacterTargetRot,
           m_CameraTargetRot, lastEulerAngles);
}

namespace {

// Look input is scaled to degrees per second of frame time.
constexpr float kDegreesPerInput = 100.0f;
// The gyroscope's turn rate is amplified so a small tilt looks around.
constexpr float kGyroscopeGain = 4.0f;

}  // namespace

void ZORMouseLook::Init(Transform* character, Transform* camera) {
    m_CharacterTargetRot = character->localRotation();
    m_CameraTargetRot = camera->localRotation();
}

void ZORMouseLook::LookRotation(Transform* character, Transform* camera, float XSensitivity,
                                float YSensitivity, bool enableGyroscopeToMoveCamera,
                                bool enableManualJoystickToMoveCamera) {
    float yRot = 0.0f;
    float xRot = 0.0f;
    if (enableGyroscopeToMoveCamera) {
        // Yaw follows the y sensitivity and pitch the x one on the gyroscope, as the settings expect.
        const Vector3 rate = Input::gyro().rotationRateUnbiased;
        yRot = YSensitivity * kGyroscopeGain * rate.y;
        xRot = XSensitivity * kGyroscopeGain * rate.x;
    }
    // Plain assignment: with both flags on, the mouse values replace those of the gyroscope and do
    // not add to them.
    if (enableManualJoystickToMoveCamera) {
        yRot = Input::GetAxis("Mouse X") * XSensitivity;
        xRot = Input::GetAxis("Mouse Y") * YSensitivity;
    }
    const float step = Time::deltaTime() * kDegreesPerInput;
    m_CharacterTargetRot = m_CharacterTargetRot * Quaternion::Euler(0.0f, yRot * step, 0.0f);
    m_CameraTargetRot = m_CameraTargetRot * Quaternion::Euler(-xRot * step, 0.0f, 0.0f);
    // Clamping the stored target keeps excess input from piling up, so the view turns back as soon
    // as the input reverses.
    if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);

    if (smooth) {
        // A smoothTime of 5 at 0.02 seconds a frame covers 0.1 of the remaining turn, so larger
        // values follow faster.
        const float t = smoothTime * Time::deltaTime();
        character->SetLocalRotation(Quaternion::Slerp(character->localRotation(), m_CharacterTargetRot, t));
        camera->SetLocalRotation(Quaternion::Slerp(camera->localRotation(), m_CameraTargetRot, t));
    } else {
        character->SetLocalRotation(m_CharacterTargetRot);
        camera->SetLocalRotation(m_CameraTargetRot);
    }
    lastEulerAngles = camera->localEulerAngles();
}

void ZORMouseLook::SetCursorLock(bool value) {
    lockCursor = value;
    if (!lockCursor) {
        Cursor::SetLockState(CursorLockMode::None);
        Cursor::SetVisible(true);
    }
}

Quaternion ZORMouseLook::ClampRotationAroundXAxis(Quaternion q) const {
    // A half turn has w = 0 and would divide by zero below.
    if (q.w == 0.0f) return q;
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    // After the division, x is the tangent of half the pitch. A pitch of 110 degrees gives tan 55°
    // = 1.43, is read back as 110, limited to 90 and stored as tan 45° = 1.
    const float angleX = Mathf::Clamp(2.0f * Mathf::Rad2Deg * Mathf::Atan(q.x), MinimumX, MaximumX);
    q.x = std::tan(0.5f * Mathf::Deg2Rad * angleX);
    return q.normalized();
}
