#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

// Axis-aligned box by centre and half-size. All tests include the faces.
class Bounds {
  public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    Vector3 size() const { return extents_ * 2.0f; }
    void SetSize(const Vector3& size) { extents_ = size * 0.5f; }
    const Vector3& extents() const { return extents_; }
    void SetExtents(const Vector3& extents) { extents_ = extents; }
    Vector3 min() const { return center_ - extents_; }
    Vector3 max() const { return center_ + extents_; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    bool Contains(const Vector3& point) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents_ += Vector3::one * (amount * 0.5f); }
    void Expand(const Vector3& amount) { extents_ += amount * 0.5f; }
    bool Intersects(const Bounds& other) const;
    // The point inside or on the box nearest to point.
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
    // On a hit, distance is how far along the ray the box is entered (0 when
    // the ray starts inside).
    bool IntersectRay(const Ray& ray) const;
    bool IntersectRay(const Ray& ray, float& distance) const;

  private:
    Vector3 center_;
    Vector3 extents_;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center() == b.center() && a.extents() == b.extents();
}
inline bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}
