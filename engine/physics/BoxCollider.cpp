/*
 * Builds the Bullet box for the collider's size under a given scale; the centre is not baked into
 * the shape.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

REGISTER_COMPONENT(BoxCollider, Collider) {
    FIELDS(center, size);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    constexpr float kMin = 1e-4f;
    Vector3 half(SaneSize(std::abs(size.x * scale.x), kMin, "size") * 0.5f,
                 SaneSize(std::abs(size.y * scale.y), kMin, "size") * 0.5f,
                 SaneSize(std::abs(size.z * scale.z), kMin, "size") * 0.5f);
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner margin.
    float smallest = std::min({half.x, half.y, half.z});
    // A smallest half extent of 0.1 gives a margin of 0.02; from 0.2 upward the cap of 0.04
    // applies.
    box->setMargin(std::min(0.04f, smallest * 0.2f));
    return box;
}
