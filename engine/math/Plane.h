#pragma once

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

// Points p with Dot(normal, p) + distance == 0; normal is kept unit length.
class Plane {
  public:
    Plane() = default;
    Plane(const Vector3& normal, float distance) : normal_(normal.normalized()), distance_(distance) {}
    Plane(const Vector3& normal, const Vector3& point) { SetNormalAndPosition(normal, point); }
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }
    void SetNormal(const Vector3& normal) { normal_ = normal.normalized(); }
    void SetDistance(float distance) { distance_ = distance; }

    void SetNormalAndPosition(const Vector3& normal, const Vector3& point) {
        normal_ = normal.normalized();
        distance_ = -Vector3::Dot(normal_, point);
    }
    // Normal follows the winding a -> b -> c by Cross(b - a, c - a).
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        normal_ = Vector3::Cross(b - a, c - a).normalized();
        distance_ = -Vector3::Dot(normal_, a);
    }
    void Flip() {
        normal_ = -normal_;
        distance_ = -distance_;
    }
    Plane flipped() const { return Plane(-normal_, -distance_); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal_ * GetDistanceToPoint(point);
    }
    // enter is the distance along the ray to the plane; it is negative (and
    // the result false) when the plane lies behind the ray, and 0 when the ray
    // runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction(), normal_);
        float toPlane = -GetDistanceToPoint(ray.origin());
        if (std::fabs(along) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }

  private:
    Vector3 normal_ = Vector3::up;
    float distance_ = 0.0f;
};
