#pragma once

#include "engine/math/Vector3.h"

class Camera;
class Collider;
struct RaycastHit;

namespace combat {

// Aiming shared by bullets, grenades and missiles.
class ProjectileAim {
  public:
    // Steps of the random aim offset: k in 0 … 999.
    static constexpr int kOffsetSteps = 1000;

    // One random offset (s, s, s), s between -dispersion and just under +dispersion.
    static Vector3 AimOffset(float dispersion);
    // The camera shots are aimed through; none when the scene has no camera.
    static ::Camera* ShotCamera();
    // The first hit of the ray through the screen centre.
    static bool ScreenCentreHit(::Camera* camera, RaycastHit& hit);
    // The nearest hit of the screen-centre ray that is not on `own` and lies closer than `maxDistance`
    // to `from`: the first thing the crosshair shows, never a hit behind it.
    static bool NearestScreenCentreHitExcept(::Camera* camera, const ::Collider* own, const Vector3& from,
                                             float maxDistance, RaycastHit& hit);
};

}  // namespace combat
