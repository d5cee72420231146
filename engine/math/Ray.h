/*
 * Pairs an origin with a direction that the constructor and SetDirection both normalise, so
 * readers can treat it as a unit vector.
 */
#pragma once

#include "engine/math/Vector3.h"

class Ray {
  public:
    Ray() = default;
    // A direction of length 1e-5 or less becomes zero, and GetPoint then returns the origin for
    // finite distances.
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    // Stored normalised, so GetPoint(d) is d units along the ray.
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};
