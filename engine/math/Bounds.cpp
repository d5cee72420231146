/*
 * Implements box queries by comparing minimum and maximum corners axis by axis, with touching
 * faces counted as inside. Growing the box picks new corners and converts them back to center and
 * extents through SetMinMax.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

// Extents are half the size: 2 to 6 on an axis gives extent 2 and center 4. Each min must not
// exceed its max, or the extent turns negative.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

// A point inside the box comes back unchanged, which makes SqrDistance zero there.
Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float ignored;
    return IntersectRay(ray, ignored);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis' slab.
    Vector3 lo = min(), hi = max();
    const Vector3& o = ray.origin();
    const Vector3& d = ray.direction();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab stays inside or outside it for its whole length; dividing by
        // a near-zero direction would give useless limits.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        // With a negative direction the ray meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
    }
    // Misses if the last entry lies after the first exit, or if the whole box is behind the
    // origin.
    if (tNear > tFar || tFar < 0.0f) {
        distance = 0.0f;
        return false;
    }
    // An origin inside the box has a negative entry, reported as 0. The distance counts in lengths
    // of the direction vector.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}
