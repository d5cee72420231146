/*
 * Registers the sphere collider's fields and builds its Bullet shape, without `center`, which is
 * reported through shapeCenter.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SphereCollider, Collider) {
    FIELDS(center, radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // A Bullet sphere cannot be stretched, so the largest axis decides: scale (1, -3, 2) gives 3.
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(SaneSize(radius * s, 1e-4f, "radius"));
}
