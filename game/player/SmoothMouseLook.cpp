/*
 * Turns look input into a yaw and a pitch and applies them to this object's transform. Update adds
 * the input, folds in recoil, clamps both angles, builds the two quaternions and then lets
 * TurnPivot rotate the pivot from them. The recoil fields are public and are only read or folded
 * here, so other code can push the view by writing them. In third person the angles still advance,
 * but the pivot is left alone.
 */
#include "game/player/SmoothMouseLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Cursor.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"

REGISTER_COMPONENT(SmoothMouseLook, Behaviour) {
    FIELDS(InputComponent, playerObj, sensitivity, sensitivityAmt, minimumX, maximumX, minimumY, maximumY,
           rotationX, rotationY, xQuaternion, yQuaternion, originalRotation, inputY, horizontalDelta,
           smoothSpeed, playerMovedTime, myTransform, recoilX, recoilY, dzAiming, invertVerticalLook,
           thirdPerson, tpIdleCamRotate);
}

namespace {

constexpr float kSnapAfterMove = 0.1f;  // seconds after a teleport or view switch without smoothing
constexpr float kReferenceFps = 60.0f;

}  // namespace

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return Mathf::Clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::Start() {
    myTransform = transform();
    playerObj = CameraControl::MainCameraPlayer();
    if (playerObj) InputComponent = playerObj->GetComponent<InputControl>();
    // Physics must not turn a pivot whose rotation this class sets itself.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->constraints = RigidbodyConstraints::FreezeRotation;
    const Transform* parent = myTransform->parent();
    const Vector3 parentAngles = parent ? parent->eulerAngles() : Vector3::zero;
    originalRotation = Quaternion::Euler(parentAngles.x, parentAngles.y, 0.0f);
    sensitivityAmt = sensitivity;
    Cursor::SetVisible(false);
}

void SmoothMouseLook::Update() {
    const float ts = Time::timeScale();
    const float sdt = Time::smoothDeltaTime();
    // A paused game releases the cursor and stops here, which also keeps TurnPivot from dividing
    // by a zero time scale.
    if (ts <= 0.0f || sdt <= 0.0f) {
        Cursor::SetLockState(CursorLockMode::None);
        Cursor::SetVisible(true);
        return;
    }
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    const float lookX = InputComponent ? InputComponent->lookX : 0.0f;
    const float lookY = InputComponent ? InputComponent->lookY : 0.0f;
    const float oldRotationX = rotationX;
    horizontalDelta = oldRotationX;
    if (!dzAiming) {
        // Bullet time slows the look with the world.
        rotationX += lookX * sensitivityAmt * ts;
        rotationY += (invertVerticalLook ? -lookY : lookY) * sensitivityAmt * ts;
    }
    FoldRecoil(lookX, lookY, sensitivityAmt * ts);
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits shift by the recoil so that the sum stays inside them: with maximumY 85 and
    // recoilY 5, rotationY stops at 80 and the view at 85. FoldRecoil must run first because it
    // can zero recoilY.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
    xQuaternion = Quaternion::AngleAxis(rotationX + recoilX, Vector3::up);
    yQuaternion = Quaternion::AngleAxis(rotationY + recoilY, Vector3::left);
    // DeltaAngle takes the short way round the wrap: from 359 to 361, reduced to 1, gives 2 and
    // not -358.
    horizontalDelta = Mathf::DeltaAngle(oldRotationX, rotationX);
    if (!thirdPerson) TurnPivot(ts, sdt);
}

// Near a limit the pending recoil becomes part of the aim, so the limit moves with what is left.
void SmoothMouseLook::FoldRecoil(float lookX, float lookY, float scale) {
    if (maximumY - lookY * scale < recoilY) {
        rotationY += recoilY;
        recoilY = 0.0f;
    }
    if (maximumX - lookX * scale < recoilX) {
        rotationX += recoilX;
        recoilX = 0.0f;
    }
}

void SmoothMouseLook::TurnPivot(float ts, float sdt) {
    const Quaternion target = originalRotation * xQuaternion * yQuaternion;
    if (Time::time() < playerMovedTime + kSnapAfterMove) {
        myTransform->SetRotation(target);
    } else {
        // Divided by the time scale so the look stays as smooth in bullet time.
        const float t = smoothSpeed * sdt * kReferenceFps / ts;
        // At time scale 1 and 1/60 s per frame, the default smoothSpeed 0.35 covers 35 percent of
        // the remaining turn.
        myTransform->SetRotation(Quaternion::Slerp(myTransform->rotation(), target, t));
    }
    // Slerp between two level orientations can tilt the view, so roll is removed after each turn.
    const Vector3 e = myTransform->eulerAngles();
    myTransform->SetRotation(Quaternion::Euler(e.x, e.y, 0.0f));
}
