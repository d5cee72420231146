/*
 * Works out where a shot goes: a camera ray through the middle of the screen finds the target
 * point, and AimOffset gives the random scatter. Both hit queries share ScreenCentreRay; they
 * return false and leave the choice of a fallback target to the caller.
 */
#include "game/framework/combat/ProjectileAim.h"

#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

namespace combat {

namespace {

Ray ScreenCentreRay(::Camera* camera) {
    return camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0.0f));
}

}  // namespace

Vector3 ProjectileAim::AimOffset(float dispersion) {
    const int k = Random::Range(0, kOffsetSteps);
    // Maps k evenly onto the range: with dispersion 0.2, k = 0 gives -0.2, k = 500 gives 0 and k =
    // 999 gives 0.1996.
    const float s = 2.0f * dispersion * static_cast<float>(k) / static_cast<float>(kOffsetSteps) - dispersion;
    return Vector3(s, s, s);
}

::Camera* ProjectileAim::ShotCamera() {
    return ::WeAreTheMainCamera::RealCamera();
}

bool ProjectileAim::ScreenCentreHit(::Camera* camera, RaycastHit& hit) {
    return Physics::Raycast(ScreenCentreRay(camera), hit);
}

bool ProjectileAim::NearestScreenCentreHitExcept(::Camera* camera, const ::Collider* own, const Vector3& from,
                                                 float maxDistance, RaycastHit& hit) {
    // RaycastAll comes sorted nearest first.
    for (const RaycastHit& candidate : Physics::RaycastAll(ScreenCentreRay(camera))) {
        if (own != nullptr && candidate.collider == own) continue;
        // The list is sorted from the camera but this distance runs from `from`, so a later hit
        // may still qualify and the loop goes on.
        if (Vector3::Distance(candidate.point, from) >= maxDistance) continue;
        hit = candidate;
        return true;
    }
    return false;
}

}  // namespace combat
