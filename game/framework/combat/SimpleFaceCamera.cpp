/*
 * Each update copies the camera's heading onto the object, using the real main camera if there is
 * one and the engine's main camera otherwise.
 */
#include "game/framework/combat/SimpleFaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(SimpleFaceCamera, Behaviour) {
    FIELDS(fixedRotation);
}

void SimpleFaceCamera::Update() {
    ::Camera* camera = WeAreTheMainCamera::RealCamera();
    if (!camera) camera = Camera::main();
    if (!camera) return;
    // Pitch and roll are left out, so the object stays upright when the camera looks up or down.
    const float heading = camera->transform()->eulerAngles().y;
    transform()->SetRotation(Quaternion::Euler(Vector3(0.0f, heading, 0.0f) + fixedRotation));
}
