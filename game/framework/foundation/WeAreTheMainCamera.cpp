/*
 * Resolves the camera in use from two static references, falling back to the engine's main camera
 * when none is marked.
 */
#include "game/framework/foundation/WeAreTheMainCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(WeAreTheMainCamera, Behaviour) {}

::Camera* WeAreTheMainCamera::RealCamera() {
    ::Camera* marked = realCamera.get();
    if (!marked) return ::Camera::main();
    ::Camera* primary = primaryCamera.get();
    marked->SetEnabled(primary == nullptr);
    return primary ? primary : marked;
}

void WeAreTheMainCamera::Awake() {
    realCamera = GetComponent<::Camera>();
}

void WeAreTheMainCamera::OnDestroy() {
    // The references are shared, so destroying any marker clears both, whichever marker had set
    // them.
    realCamera.Reset();
    primaryCamera.Reset();
}
