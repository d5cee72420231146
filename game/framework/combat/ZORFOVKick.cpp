/*
 * Widens and narrows a camera's field of view over several frames. Setup records the normal view,
 * and the two routines offset it along the curve, each starting from the point that the current
 * view has reached.
 */
#include "game/framework/combat/ZORFOVKick.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"

REGISTER_STRUCT(ZORFOVKick) {
    FIELDS(Camera, originalFov, FOVIncrease, TimeToIncrease, TimeToDecrease, IncreaseCurve);
}

bool ZORFOVKick::Setup(::Camera* camera) {
    if (camera == nullptr) {
        Debug::LogError("FOVKick camera is null, please supply the camera to the constructor");
        return false;
    }
    if (IncreaseCurve.length() == 0) {
        Debug::LogError(
            "FOVKick Increase curve is null, please define the curve for the field of view kicks");
        return false;
    }
    Camera = camera;
    originalFov = camera->fieldOfView;
    return true;
}

void ZORFOVKick::ChangeCamera(::Camera* camera) {
    Camera = camera;
}

// With a normal view of 60 and an increase of 3, a view of 61.5 gives 0.5, so an interrupted kick
// resumes about halfway.
float ZORFOVKick::KickTime() const {
    if (!Camera || FOVIncrease == 0.0f) return 0.0f;
    return std::abs((Camera->fieldOfView - originalFov) / FOVIncrease);
}

Routine ZORFOVKick::FOVKickUp() {
    float t = KickTime();
    while (t < TimeToIncrease && Camera) {
        Camera->fieldOfView = originalFov + IncreaseCurve.Evaluate(t / TimeToIncrease) * FOVIncrease;
        t += Time::deltaTime();
        co_await WaitForEndOfFrame{};
    }
}

Routine ZORFOVKick::FOVKickDown() {
    float t = KickTime();
    // The camera is tested again after each wait, as it may be destroyed between frames.
    while (t > 0.0f && Camera) {
        Camera->fieldOfView = originalFov + IncreaseCurve.Evaluate(t / TimeToDecrease) * FOVIncrease;
        t -= Time::deltaTime();
        co_await WaitForEndOfFrame{};
    }
    // Ends exactly on the normal view, whatever the last sample was.
    if (Camera) Camera->fieldOfView = originalFov;
}
