/*
 * Flies a camera by mouse and keyboard, with speed building up while left shift is held. Update
 * works in order: it turns by the mouse's change since the last frame, moves by the keys, then
 * undoes any height change if space is held.
 */
#include "game/framework/foundation/GenericFlyingCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Input.h"

REGISTER_COMPONENT(GenericFlyingCamera, Behaviour) {
    FIELDS(mainSpeed, shiftAdd, maxShift, camSens, lastMouse, totalRun);
}

namespace {
constexpr float kRunDecay = 0.5f;
constexpr float kRunMin = 1.0f;
constexpr float kRunMax = 1000.0f;
}  // namespace

void GenericFlyingCamera::Update() {
    ::Transform* own = transform();
    const Vector3 mouse = Input::mousePosition();
    const Vector3 d = mouse - lastMouse;
    const Vector3 euler = own->eulerAngles();
    // Roll is set to 0 each frame so the horizon stays level.
    own->SetEulerAngles(Vector3(euler.x - d.y * camSens, euler.y + d.x * camSens, 0.0f));
    lastMouse = mouse;

    const Vector3 direction = KeyDirection();
    Vector3 move;
    if (Input::GetKey(KeyCode::LeftShift)) {
        totalRun += Time::deltaTime();
        move = direction * totalRun * shiftAdd;
        move = Vector3(Mathf::Clamp(move.x, -maxShift, maxShift), Mathf::Clamp(move.y, -maxShift, maxShift),
                       Mathf::Clamp(move.z, -maxShift, maxShift));
    } else {
        // Halves the build-up each frame without shift, but not below 1: 8 falls to 4, 2, then
        // stays at 1.
        totalRun = Mathf::Clamp(totalRun * kRunDecay, kRunMin, kRunMax);
        move = direction * mainSpeed;
    }
    const float heightBefore = own->position().y;
    own->Translate(move * Time::deltaTime());
    if (Input::GetKey(KeyCode::Space)) {
        Vector3 p = own->position();
        p.y = heightBefore;
        own->SetPosition(p);
    }
}

// Opposite keys cancel out. The sum isn't normalised, so W with D gives a length of about 1.41.
Vector3 GenericFlyingCamera::KeyDirection() const {
    Vector3 direction;
    if (Input::GetKey(KeyCode::W)) direction += Vector3::forward;
    if (Input::GetKey(KeyCode::S)) direction -= Vector3::forward;
    if (Input::GetKey(KeyCode::A)) direction -= Vector3::right;
    if (Input::GetKey(KeyCode::D)) direction += Vector3::right;
    return direction;
}
