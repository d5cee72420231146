/*
 * Circles a target by pointer movement: Start takes yaw and pitch from the current rotation, and
 * LateUpdate adds input, clamps the pitch and derives the whole pose from the two angles.
 */
#include "game/cars/VCXCameraOrbit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Input.h"

REGISTER_COMPONENT(VCXCameraOrbit, Behaviour) {
    FIELDS(target, distance, xSpeed, ySpeed, yMinLimit, yMaxLimit, x, y);
}

namespace {
constexpr float kPointerStep = 0.02f;
}

void VCXCameraOrbit::Start() {
    const Vector3 angles = transform()->eulerAngles();
    // The names cross over: `x` is yaw, about the y axis, and `y` is pitch.
    x = angles.y;
    y = angles.x;
    if (auto* body = GetComponent<Rigidbody>()) body->constraints = RigidbodyConstraints::FreezeRotation;
}

void VCXCameraOrbit::LateUpdate() {
    if (!target) return;
    x += Input::GetAxis("Mouse X") * xSpeed * kPointerStep;
    y -= Input::GetAxis("Mouse Y") * ySpeed * kPointerStep;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const Quaternion rotation = Quaternion::Euler(y, x, 0.0f);
    transform()->SetRotation(rotation);
    transform()->SetPosition(target->position() + rotation * Vector3(0.0f, 0.0f, -distance));
}

// Takes off one turn at most: with limits 0 to 80, 400 gives 40 but 800 gives 80.
float VCXCameraOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}
