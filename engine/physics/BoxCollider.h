#pragma once

#include "engine/physics/Collider.h"

// A box of `size`, centred at `center` in the object's local space.
class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center; }
};
