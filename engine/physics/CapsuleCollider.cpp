/*
 * Builds a Bullet capsule along X, Y or Z from the radius, height and scale, leaving the centre
 * out of the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(CapsuleCollider, Collider) {
    FIELDS(center, radius, height, direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        WarnOnce("has a direction outside 0..2; using Y");
        axis = 1;
    }
    Vector3 s(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z));
    float radial = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    float r = SaneSize(radius * radial, 1e-4f, "radius");
    float h = std::isfinite(height) ? std::abs(height) * s[axis] : 0.0f;
    // Bullet takes the length without the caps: radius 0.5 and height 2 give 1, and a height below
    // two radii leaves a sphere.
    float cylinder = std::max(0.0f, h - 2.0f * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}
