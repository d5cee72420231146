#pragma once

#include "engine/physics/Collider.h"

// A sphere of `radius` around `center`; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;

    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius}; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center; }
};
